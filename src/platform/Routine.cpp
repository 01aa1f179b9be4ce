/*
 * Joins coroutines to the scheduler. A timed wait passes its handle and the shared RoutineState to
 * the scheduler, while awaiting a nested routine transfers control straight into it. A nested
 * chain shares one state, so stopping or finishing concerns the whole chain.
 */
#include "platform/Routine.h"

#include "platform/Scheduler.h"

namespace lantaro {

// A nested routine resumes its parent directly. Only an outermost routine, having no continuation,
// marks the record finished; the no-op handle then returns control to whoever resumed it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        return promise.continuation;
    }
    promise.state->finished = true;
    return std::noop_coroutine();
}

Routine::Handle Routine::await_suspend(Handle parent) noexcept {
    RoutineState* state = parent.promise().state;
    // Set before the nested body runs, as its own waits reach the scheduler through this pointer.
    handle_.promise().state = state;
    handle_.promise().continuation = parent;
    return handle_;
}

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && state->alive();
}

void RoutineHandle::Stop() {
    if (auto state = state_.lock(); state && state->alive()) {
        state->scheduler->Stop(*state);
    }
}

void RoutineHandle::await_suspend(Routine::Handle waiting) noexcept {
    RoutineState& self = *waiting.promise().state;
    auto awaited = state_.lock();
    self.scheduler->WaitRoutine(waiting, self, *awaited);
}

std::uint64_t TickCount::ticks() const {
    if (!state_) {
        return 0;
    }
    // Started at pass 10 and stopped at 14, it gives 4 however late it is read; still running at
    // pass 12, it gives 2.
    const std::uint64_t end =
        state_->alive() ? state_->scheduler->tickerPasses() : state_->tickerPassesAtStop;
    return end - state_->tickerPassesAtStart;
}

void TickCount::Stop() {
    if (IsRunning()) {
        state_->scheduler->Stop(*state_);
    }
}

void NextFrame::await_suspend(Routine::Handle h) noexcept {
    RoutineState& state = *h.promise().state;
    state.scheduler->WaitNextFrame(h, state);
}

void WaitSeconds::await_suspend(Routine::Handle h) noexcept {
    RoutineState& state = *h.promise().state;
    state.scheduler->WaitSeconds(h, state, seconds);
}

void NextFixedTick::await_suspend(Routine::Handle h) noexcept {
    RoutineState& state = *h.promise().state;
    state.scheduler->WaitFixed(h, state);
}

void EndOfFrame::await_suspend(Routine::Handle h) noexcept {
    RoutineState& state = *h.promise().state;
    state.scheduler->WaitEndOfFrame(h, state);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineState& state = *h.promise().state;
    state.scheduler->WaitUntil(h, state, std::move(condition));
}

}  // namespace lantaro
