/*
 * Owns the parts of a running game and advances them frame by frame. Step runs any pending
 * fast-forward as undrawn frames and then one frame that may be drawn, while SkipQuietFrames moves
 * only input, clocks and fixed ticks when nothing is due. The worlds of a thread form a chain
 * through previous_, with the newest as the current one.
 */
#include "platform/World.h"

#include <algorithm>
#include <cassert>

#include "platform/InterfaceInput.h"
#include "platform/TextFocus.h"

namespace lantaro {

namespace {

thread_local World* currentWorld = nullptr;

}  // namespace

World::World(WorldOptions options)
    : previous_(currentWorld),
      random_(options.seed),
      looks_(~options.seed),
      resources_(std::move(options.dataRoot)),
      deviceClock_(clock_),
      scheduler_(clock_),
      camera_(screen_),
      audio_(std::make_unique<RecordingAudio>()),
      secureStore_(std::make_unique<MemoryPreferencesStore>()),
      plainStore_(std::make_unique<MemoryPreferencesStore>()),
      scenes_(*this) {
    // Set before the scene is made, so that code run by its construction finds this world as the
    // current one.
    currentWorld = this;
    scene_ = std::make_unique<Scene>(*this);
}

World::~World() {
    // The last hooks of its objects run in this world, even when a newer one is current.
    World* const current = currentWorld;
    currentWorld = this;
    scene_.reset();
    // Cleared after the scene, whose objects may still use the statics in their last hooks, as a
    // text field does to drop its focus.
    statics_.Clear();
    // Worlds may end out of order (a fixture swaps in a fresh one): unlink, don't pop.
    currentWorld = current == this ? previous_ : current;
    // With worlds A, B and C made in that order, ending B makes C point to A, so ending C later
    // doesn't lead back to a dead world.
    for (World* w = currentWorld; w; w = w->previous_) {
        if (w->previous_ == this) {
            w->previous_ = previous_;
            break;
        }
    }
}

World& World::Current() {
    assert(currentWorld && "no world on this thread");
    return *currentWorld;
}

World* World::TryCurrent() {
    return currentWorld;
}

void World::FastForward(std::function<bool()> until, double maxSeconds) {
    fastForwardUntil_ = std::move(until);
    fastForwardFor_ = SecondsToMicros(maxSeconds);
}

void World::Step(Micros delta) {
    if (fastForwardUntil_) {
        // Taken out before the frames run, so a FastForward asked for during them is kept for the
        // next Step.
        const std::function<bool()> until = std::move(fastForwardUntil_);
        fastForwardUntil_ = nullptr;
        const Micros end = clock_.now() + fastForwardFor_;
        fastForwarding_ = true;
        // The condition is tested before each frame, so one already met runs none. The time limit
        // may be passed by less than one delta.
        while (!until() && clock_.now() < end) {
            Frame(delta, false);
        }
        fastForwarding_ = false;
    }
    Frame(delta, true);
}

Micros World::QuietUntil() {
    const Micros now = clock_.now();
    // Returning the present time means that no frame may be skipped. Each of these can bring work
    // or a visible change that the timers don't tell of, such as a focused field's blinking caret.
    if (!neverDrawn_ || fastForwardUntil_ || quitRequested_ || scenes_.loading() ||
        !input_.quiet() || TextFocus::Of(*this).focused() || input_.textArea() ||
        InterfaceInput::Of(*this).tracking()) {
        return now;
    }
    const Micros timers = scheduler_.OnlyTimersUntil();
    return timers <= now ? now : std::min(timers, scene_->QuietUntil(now));
}

int World::SkipQuietFrames(Micros delta, int maxFrames) {
    const Micros until = QuietUntil();
    int frames = 0;
    // A frame whose time reaches a due wait or destroy resumes or destroys it: run in full.
    while (frames < maxFrames && clock_.now() + delta < until) {
        frameDrawn_ = false;
        input_.BeginFrame();
        clock_.BeginFrame(delta);
        // The scheduler's fixed ticks still run, which keeps fixed time and the left-over delta
        // the same as if the frames had run in full.
        RunFixedTicks(delta, true);
        ++frames;
    }
    return frames;
}

void World::RunFixedTicks(Micros delta, bool quiet) {
    fixedAccumulator_ += delta;
    // Time short of a whole step is carried over. If the step were 20 ms, frames of 16 ms would
    // run 0, 1, 1, 1 and 1 ticks, leaving nothing after the fifth.
    while (fixedAccumulator_ >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        clock_.SetFixedNow(clock_.fixedNow() + kFixedStep);
        if (!quiet) {
            scene_->RunFixedUpdate();
        }
        scheduler_.RunFixedTick();
    }
}

void World::Frame(Micros delta, bool drawn) {
    frameDrawn_ = drawn && !neverDrawn_;
    input_.BeginFrame();
    clock_.BeginFrame(delta);
    TextFocus::Of(*this).Step(*this);  // first: the back key drops a field's focus before all
    InterfaceInput::Of(*this).Step(*this);
    RunFixedTicks(delta, false);

    scene_->RunUpdate();
    scheduler_.RunFramePass();
    scene_->RunLateUpdate();
    if (draw_ && frameDrawn_) {
        draw_();
    }
    scheduler_.RunEndOfFrame();
    // Destroys wait until all updates and drawing are done, and a pending scene comes in last, so
    // the frame finishes with the scene it began with.
    scene_->RunDestroys();
    scenes_.ActivatePending();
}

}  // namespace lantaro
