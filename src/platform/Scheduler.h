#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Coroutine.h"
#include "platform/Routine.h"

namespace lantaro {

// Runs the started routines of one world. Wake-ups of the same phase happen first-in
// first-out, by the order in which the routines began to wait, so a game is the same every run.
//
// Per frame the world calls RunFixedTick once per fixed tick, RunFramePass after the updates
// and RunEndOfFrame after drawing. Within RunFramePass the routines that are due (next frame,
// seconds elapsed, condition true) are chosen first and then resumed; a routine that waits
// again while being resumed is due at the earliest on the next frame.
class Scheduler {
  public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait. The state is empty when it ended there.
    std::shared_ptr<RoutineState> Start(Routine routine);
    // A routine that is one step per fixed tick for ever, without a coroutine frame: the step
    // runs on every later tick, before the routines waiting for that tick, until it is stopped
    // like any routine. Cheap enough for one per piece on the board.
    std::shared_ptr<RoutineState> StartTicker(std::function<void()> step);
    // A ticker with no step, counted instead (TickCount).
    std::shared_ptr<RoutineState> StartTickCount();
    // The ticker passes so far: one at the start of every fixed tick's routine pass.
    std::uint64_t tickerPasses() const { return tickerPasses_; }
    // Ends a routine and every routine it runs nested. Safe from inside the routine itself:
    // its frames are then released when it next waits.
    void Stop(RoutineState& state);

    void RunFixedTick();
    void RunFramePass();
    void RunEndOfFrame();

    std::size_t waitingCount() const;
    // When only timed waits and tickers are left, the first timed wait's due time (or never):
    // until then a frame only steps the tickers. Any other wait makes every frame count, and
    // then it gives the clock's time.
    Micros OnlyTimersUntil() const;

    // Called by the waits of Routine.h.
    void WaitNextFrame(std::coroutine_handle<> h, RoutineState& state);
    void WaitSeconds(std::coroutine_handle<> h, RoutineState& state, double seconds);
    void WaitFixed(std::coroutine_handle<> h, RoutineState& state);
    void WaitEndOfFrame(std::coroutine_handle<> h, RoutineState& state);
    void WaitUntil(std::coroutine_handle<> h, RoutineState& state, std::function<bool()> c);
    void WaitRoutine(std::coroutine_handle<> h, RoutineState& waiting, RoutineState& awaited);

  private:
    struct Entry {
        std::shared_ptr<RoutineState> state;
        std::uint64_t token;
        std::coroutine_handle<> handle;
        std::uint64_t seq;
        std::uint64_t frame;  // frame on which the wait began
        Micros due = 0;
    };
    struct Conditional {
        Entry entry;
        std::function<bool()> condition;
    };
    struct Ticker {
        std::shared_ptr<RoutineState> state;
        std::function<void()> step;
    };

    Entry MakeEntry(std::coroutine_handle<> h, RoutineState& state);
    void Resume(const Entry& entry);
    void Finish(RoutineState& state);
    bool Valid(const Entry& entry) const {
        return entry.state->alive() && entry.token == entry.state->token;
    }
    void ResumeAll(std::vector<Entry>& batch);
    void StepTickers();
    static void ReleaseFrames(RoutineState& state);

    const Clock& clock_;
    std::uint64_t nextSeq_ = 0;
    std::uint64_t tickerPasses_ = 0;
    std::vector<Entry> fixed_;
    std::vector<Entry> nextFrame_;
    std::vector<Entry> timed_;  // a min-heap on (due, seq)
    std::vector<Conditional> conditional_;
    std::vector<Entry> endOfFrame_;
    std::vector<Ticker> tickers_;
    std::vector<Ticker> startedTickers_;  // started during a tick: first stepped on the next
    // Scratch kept across passes so a frame allocates nothing; the world never nests passes.
    std::vector<Entry> due_;
    std::vector<Entry> notYet_;
    Entry* resuming_ = nullptr;  // the batch entry being resumed by ResumeAll, if any
    std::uint64_t stops_ = 0;    // routines stopped so far
};

}  // namespace lantaro
