/*
 * Keeps suspended coroutines in one list per kind of wait and resumes them when their moment
 * comes. A wait becomes an Entry through MakeEntry, a pass gathers the due entries in due_, and
 * ResumeAll runs them; a routine then either queues itself again or ends through Finish. Stop does
 * not search the lists: it raises the state's token, so that Valid turns down the old entries when
 * a pass meets them. The passes share due_, which has to be empty when one begins, so a pass must
 * not run inside another.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/PoolAllocator.h"

namespace lantaro {

namespace {

// The state and its reference counts share one allocation, which is made through PoolAllocator.
std::shared_ptr<RoutineState> NewState() {
    return std::allocate_shared<RoutineState>(PoolAllocator<RoutineState>());
}

template <class T>
bool LaterThan(const T& a, const T& b) {
    // The standard heap functions keep the greatest element at the front, so "later" stands in for
    // "less" to bring the earliest there. Due 400 with seq 12 comes out before due 500 with seq 7,
    // which comes before due 500 with seq 9.
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

}  // namespace

Scheduler::~Scheduler() {
    auto stopAll = [this](std::vector<Entry>& entries) {
        for (Entry& entry : entries) {
            if (entry.state->alive()) {
                Stop(*entry.state);
            }
        }
        entries.clear();
    };
    stopAll(fixed_);
    stopAll(nextFrame_);
    stopAll(timed_);
    stopAll(endOfFrame_);
    for (Conditional& c : conditional_) {
        if (c.entry.state->alive()) {
            Stop(*c.entry.state);
        }
    }
    for (std::vector<Ticker>* tickers : {&tickers_, &startedTickers_}) {
        for (Ticker& ticker : *tickers) {
            if (ticker.state->alive()) {
                Stop(*ticker.state);
            }
        }
    }
}

std::shared_ptr<RoutineState> Scheduler::Start(Routine routine) {
    auto state = NewState();
    state->top = routine.Release();
    if (!state->top) {
        return nullptr;
    }
    state->top.promise().state = state.get();
    state->self = state;
    state->scheduler = this;
    // This entry is not queued, so its seq, frame and due do not matter. resuming_ does not point
    // at it either, so the first wait gets its reference from state->self, which must therefore be
    // set by now.
    Resume(Entry{state, state->token, state->top, 0, 0, 0});
    return state->alive() ? state : nullptr;
}

std::shared_ptr<RoutineState> Scheduler::StartTicker(std::function<void()> step) {
    auto state = NewState();
    state->self = state;
    state->scheduler = this;
    startedTickers_.push_back(Ticker{state, std::move(step)});
    return state;
}

std::shared_ptr<RoutineState> Scheduler::StartTickCount() {
    auto state = NewState();
    state->self = state;
    state->scheduler = this;
    // No list holds this state, so the returned pointer is what keeps it alive.
    state->tickerPassesAtStart = tickerPasses_;
    return state;
}

void Scheduler::ReleaseFrames(RoutineState& state) {
    // The handle is cleared before the frame is destroyed, so a destructor that leads back here
    // finds nothing left to release.
    if (state.top) {
        // Destroying the outermost frame destroys the nested routines it holds.
        std::exchange(state.top, {}).destroy();
    }
}

void Scheduler::Stop(RoutineState& state) {
    if (!state.alive()) {
        return;
    }
    state.stopped = true;
    state.tickerPassesAtStop = tickerPasses_;
    // Queued entries and waiters still carry the old token and so become invalid without being
    // looked for.
    ++state.token;
    ++stops_;
    // A coroutine that is running cannot have its frame destroyed under it; Resume releases the
    // frames once control comes back from the handle.
    if (!state.running) {
        ReleaseFrames(state);
    }
    // Routines that awaited this one go on at the next frame pass rather than from inside
    // whatever stopped it (often a destructor).
    for (RoutineState::Waiter& waiter : state.waiters) {
        if (auto w = waiter.state.lock(); w && w->alive() && w->token == waiter.token) {
            Entry entry = MakeEntry(waiter.handle, *w);
            // MakeEntry stamped the current frame, which would hold the entry back until a later
            // one. With 0 a pass still to come on this frame, say frame 8, takes it, as 0 < 8.
            entry.frame = 0;
            nextFrame_.push_back(std::move(entry));
        }
    }
    state.waiters.clear();
}

void Scheduler::Resume(const Entry& entry) {
    // The caller's entry, or the new wait that took over its reference, owns the state until
    // this returns, so no extra reference is taken.
    RoutineState& state = *entry.state;
    state.running = true;
    std::coroutine_handle<> handle = entry.handle;  // some libraries resume only a non-const one
    handle.resume();
    state.running = false;
    if (state.finished) {
        Finish(state);
    } else if (state.stopped) {
        ReleaseFrames(state);
    }
}

void Scheduler::Finish(RoutineState& state) {
    ReleaseFrames(state);
    // Moved out first, so nothing a resumed waiter does to the state's own list can disturb the
    // loop. Unlike after Stop, the waiters go on at once, inside the same pass.
    std::vector<RoutineState::Waiter> waiters = std::move(state.waiters);
    for (RoutineState::Waiter& waiter : waiters) {
        if (auto w = waiter.state.lock(); w && w->alive() && w->token == waiter.token) {
            Resume(Entry{w, waiter.token, waiter.handle, 0, 0, 0});
        }
    }
}

Scheduler::Entry Scheduler::MakeEntry(std::coroutine_handle<> h, RoutineState& state) {
    Entry entry;
    if (resuming_ && resuming_->state.get() == &state) {
        // The routine waits again from the entry being resumed: take over its reference
        // rather than locking a new one; that entry is dropped after the pass anyway.
        entry.state = std::move(resuming_->state);
        resuming_ = nullptr;
    } else {
        entry.state = state.self.lock();
    }
    entry.token = state.token;
    entry.handle = h;
    entry.seq = nextSeq_++;
    entry.frame = clock_.frame();
    return entry;
}

void Scheduler::WaitNextFrame(std::coroutine_handle<> h, RoutineState& state) {
    nextFrame_.push_back(MakeEntry(h, state));
}

void Scheduler::WaitSeconds(std::coroutine_handle<> h, RoutineState& state, double seconds) {
    Entry entry = MakeEntry(h, state);
    entry.due = clock_.now() + SecondsToMicros(seconds);
    timed_.push_back(std::move(entry));
    std::push_heap(timed_.begin(), timed_.end(), LaterThan<Entry>);
}

void Scheduler::WaitFixed(std::coroutine_handle<> h, RoutineState& state) {
    fixed_.push_back(MakeEntry(h, state));
}

void Scheduler::WaitEndOfFrame(std::coroutine_handle<> h, RoutineState& state) {
    endOfFrame_.push_back(MakeEntry(h, state));
}

void Scheduler::WaitUntil(std::coroutine_handle<> h, RoutineState& state,
                          std::function<bool()> condition) {
    conditional_.push_back(Conditional{MakeEntry(h, state), std::move(condition)});
}

void Scheduler::WaitRoutine(std::coroutine_handle<> h, RoutineState& waiting,
                            RoutineState& awaited) {
    // The waiting routine joins no list of the scheduler; Finish or Stop of the awaited one wakes
    // it, provided that its token is still the same.
    awaited.waiters.push_back({waiting.self, waiting.token, h});
}

void Scheduler::ResumeAll(std::vector<Entry>& batch) {
    for (Entry& entry : batch) {
        if (Valid(entry)) {
            resuming_ = &entry;
            Resume(entry);
            resuming_ = nullptr;
        }
    }
    batch.clear();
}

void Scheduler::StepTickers() {
    ++tickerPasses_;
    // Steps may start or stop tickers; started ones wait aside so none moves while it runs.
    tickers_.insert(tickers_.end(), std::make_move_iterator(startedTickers_.begin()),
                    std::make_move_iterator(startedTickers_.end()));
    startedTickers_.clear();
    // One pass steps the live and drops the stopped; a step that stops routines (rare) may
    // have stopped tickers already passed, which a second pass drops.
    const std::uint64_t stopsBefore = stops_;
    // Live tickers close the gaps in their old order: with A, B, C and B stopped, C moves to slot
    // 1 and kept ends at 2. If the step of C stops A, stops_ has changed and A is erased below.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tickers_.size(); ++i) {
        Ticker& ticker = tickers_[i];
        if (!ticker.state->alive()) {
            continue;
        }
        ticker.step();
        if (kept != i) {
            tickers_[kept] = std::move(ticker);
        }
        ++kept;
    }
    tickers_.resize(kept);
    if (stops_ != stopsBefore) {
        std::erase_if(tickers_, [](const Ticker& ticker) { return !ticker.state->alive(); });
    }
}

void Scheduler::RunFixedTick() {
    StepTickers();
    // After the swap fixed_ is empty and collects the waits begun during ResumeAll, which
    // therefore fall due on the next tick. A fixed wait begun by a ticker step above is already in
    // the list and ends on this tick.
    due_.swap(fixed_);
    ResumeAll(due_);
}

void Scheduler::RunEndOfFrame() {
    due_.swap(endOfFrame_);
    ResumeAll(due_);
}

void Scheduler::RunFramePass() {
    const std::uint64_t frame = clock_.frame();
    const Micros now = clock_.now();

    std::size_t kept = 0;
    for (std::size_t i = 0; i < nextFrame_.size(); ++i) {
        Entry& entry = nextFrame_[i];
        if (entry.frame < frame) {
            due_.push_back(std::move(entry));
        } else if (kept++ != i) {
            nextFrame_[kept - 1] = std::move(entry);
        }
    }
    nextFrame_.resize(kept);

    // notYet_: due by time but asked for on this very frame.
    while (!timed_.empty() && timed_.front().due <= now) {
        std::pop_heap(timed_.begin(), timed_.end(), LaterThan<Entry>);
        Entry entry = std::move(timed_.back());
        timed_.pop_back();
        (entry.frame < frame ? due_ : notYet_).push_back(std::move(entry));
    }
    // They go back only now, since in the heap they would return to the front and the loop above
    // would not end. A wait of 0 seconds begun on frame 12 before its pass comes through here and
    // is resumed on frame 13.
    for (Entry& entry : notYet_) {
        timed_.push_back(std::move(entry));
        std::push_heap(timed_.begin(), timed_.end(), LaterThan<Entry>);
    }
    notYet_.clear();

    std::erase_if(conditional_, [&](Conditional& c) {
        // Tested first, so that the condition of a stopped routine is not called. Conditions run
        // while the list is being compacted, so they must not add a conditional wait.
        if (!Valid(c.entry)) {
            return true;
        }
        if (c.entry.frame < frame && c.condition()) {
            due_.push_back(std::move(c.entry));
            return true;
        }
        return false;
    });

    // The three sources were gathered one after another; seq restores the order in which the waits
    // began.
    std::sort(due_.begin(), due_.end(),
              [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
    ResumeAll(due_);
}

Micros Scheduler::OnlyTimersUntil() const {
    if (!fixed_.empty() || !nextFrame_.empty() || !conditional_.empty() || !endOfFrame_.empty()) {
        return clock_.now();
    }
    // The front entry may belong to a routine stopped since, so the time given can be too early
    // for the live timed waits but not too late.
    return timed_.empty() ? std::numeric_limits<Micros>::max() : timed_.front().due;
}

std::size_t Scheduler::waitingCount() const {
    // Entries of stopped routines count until a pass drops them, which for a timed wait is when it
    // falls due.
    return fixed_.size() + nextFrame_.size() + timed_.size() + conditional_.size() +
           endOfFrame_.size() + tickers_.size() + startedTickers_.size();
}

}  // namespace lantaro
