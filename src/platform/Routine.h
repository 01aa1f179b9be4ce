#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Coroutine.h"
#include "platform/FramePool.h"

namespace lantaro {

class Scheduler;
struct RoutineState;

// A timed routine: a coroutine that waits with co_await on the waits below and resumes on a
// later frame. A Routine does nothing until it is started (Component::StartRoutine) or awaited
// by another routine, which then runs it to its end before going on.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting routine, when run nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        static void* operator new(std::size_t size) { return FramePool::Take(size); }
        static void operator delete(void* frame, std::size_t size) { FramePool::Give(frame, size); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) {
                handle_.destroy();
            }
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested, in the awaiting routine's place.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    Handle await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// The shared record of one started routine; its outermost frame owns the nested ones.
struct RoutineState {
    Routine::Handle top;
    std::weak_ptr<RoutineState> self;
    Scheduler* scheduler = nullptr;
    std::uint64_t token = 0;  // bumped on stop: queued wake-ups with an older token are dropped
    bool running = false;
    bool finished = false;
    bool stopped = false;
    // For a counted ticker (TickCount): the scheduler's ticker passes when it started and when
    // it was stopped.
    std::uint64_t tickerPassesAtStart = 0;
    std::uint64_t tickerPassesAtStop = 0;
    struct Waiter {
        std::weak_ptr<RoutineState> state;
        std::uint64_t token;
        std::coroutine_handle<> handle;
    };
    std::vector<Waiter> waiters;  // routines awaiting this one's end

    bool alive() const { return !finished && !stopped; }
};

// A weak reference to a started routine: it can stop the routine or be awaited, and never
// keeps it alive. Routines belong to the component that started them, so dropping a handle
// leaks nothing.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop();

    // Waits until the routine has ended or was stopped.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle waiting) noexcept;
    void await_resume() const noexcept {}

  private:
    std::weak_ptr<RoutineState> state_;
};

// A ticker that is counted, not stepped: it runs for the very fixed ticks a ticker started at
// the same moment would be stepped on (Scheduler::StartTicker), and is stopped the same ways,
// but nothing runs on them. Its owner takes the steps it is owed when what they change is read.
// Unlike a RoutineHandle it keeps its record, so the count survives the stop.
class TickCount {
  public:
    TickCount() = default;
    explicit TickCount(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    // The ticks it has run for: so far while it runs, all of them once stopped.
    std::uint64_t ticks() const;
    bool IsRunning() const { return state_ && state_->alive(); }
    void Stop();

  private:
    std::shared_ptr<RoutineState> state_;
};

// Resumes on the next frame, after the updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose time is at least the given seconds of game time later
// (never on the frame it was asked on, even for 0 seconds).
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Resumes after the next fixed tick's fixed updates.
struct NextFixedTick {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after drawing (or of the next one, when asked there).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame, after the updates, at which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace lantaro
