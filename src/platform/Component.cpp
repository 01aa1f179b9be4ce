/*
 * Switches a component on and off and owns the routines started through it. Each start first asks
 * MayStartRoutine, drops finished states from routines_ and then records the new one, which is how
 * StopAllRoutines finds it later. Code run by a start can deactivate or destroy the object, so the
 * two starts that run such code check again afterwards.
 */
#include "platform/Component.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    owner_->scene().RefreshLive(*this);
    // Enabling a component on an inactive object changes the flag but calls no hook.
    const bool want = isActiveAndEnabled();
    if (want != enableCalled_) {
        // Recorded before the hook runs, so a SetEnabled call made inside it compares with the new
        // state.
        enableCalled_ = want;
        want ? OnEnable() : OnDisable();
    }
}

void Component::SetUpdating(bool updating) {
    if (updating_ != updating) {
        updating_ = updating;
        owner_->scene().RefreshLive(*this);
    }
}

bool Component::MayStartRoutine() const {
    if (destroyed_ || !owner_->activeInHierarchy()) {
        world().log().Error("Coroutine couldn't be started because the game object '" +
                            owner_->name() + "' is inactive!");
        return false;
    }
    return true;
}

RoutineHandle Component::StartTicker(const std::function<std::function<void()>()>& setUp) {
    if (!MayStartRoutine()) {
        return {};
    }
    // Runs before anything is scheduled, so giving up below leaves no ticker to stop.
    std::function<void()> step = setUp();
    if (destroyed_ || !owner_->activeInHierarchy()) {
        return {};  // its set-up deactivated or destroyed this object
    }
    std::erase_if(routines_, [](const auto& state) { return !state->alive(); });
    auto state = world().scheduler().StartTicker(std::move(step));
    routines_.push_back(state);
    return RoutineHandle(state);
}

TickCount Component::StartTickCount() {
    if (!MayStartRoutine()) {
        return {};
    }
    std::erase_if(routines_, [](const auto& state) { return !state->alive(); });
    routines_.push_back(world().scheduler().StartTickCount());
    return TickCount(routines_.back());
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!MayStartRoutine()) {
        return {};
    }
    std::erase_if(routines_, [](const auto& state) { return !state->alive(); });
    auto state = world().scheduler().Start(std::move(routine));
    if (!state) {
        return {};
    }
    // The state is not in routines_ while its first steps run, so a deactivation there could not
    // find it by that list.
    if (destroyed_ || !owner_->activeInHierarchy()) {
        // Its first steps deactivated or destroyed this object.
        state->scheduler->Stop(*state);
        return {};
    }
    routines_.push_back(state);
    return RoutineHandle(state);
}

void Component::StopAllRoutines() {
    // Stopping may run other code that starts routines here: take the list first.
    auto routines = std::move(routines_);
    // Routines started during the loop collect in this emptied list and are not stopped by it.
    routines_.clear();
    for (auto& state : routines) {
        // Stopping an earlier routine may have ended this one.
        if (state->alive()) {
            state->scheduler->Stop(*state);
        }
    }
}

// Finished states stay listed until the next start, so the list's size would count too many.
std::size_t Component::runningRoutineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const auto& s) { return s->alive(); }));
}

}  // namespace lantaro
