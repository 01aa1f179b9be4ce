#include "platform/World.h"

#include <cassert>

namespace lantaro {

namespace {

thread_local World* currentWorld = nullptr;

}  // namespace

World::World(WorldOptions options)
    : previous_(currentWorld),
      random_(options.seed),
      resources_(std::move(options.dataRoot)),
      scheduler_(clock_),
      camera_(screen_),
      audio_(std::make_unique<RecordingAudio>()) {
    currentWorld = this;
    scene_ = std::make_unique<Scene>(*this);
}

World::~World() {
    scene_.reset();
    statics_.Clear();
    currentWorld = previous_;
}

World& World::Current() {
    assert(currentWorld && "no world on this thread");
    return *currentWorld;
}

World* World::TryCurrent() { return currentWorld; }

void World::Step(Micros delta) {
    input_.BeginFrame();
    clock_.BeginFrame(delta);

    fixedAccumulator_ += delta;
    while (fixedAccumulator_ >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        clock_.SetFixedNow(clock_.fixedNow() + kFixedStep);
        scene_->RunFixedUpdate();
        scheduler_.RunFixedTick();
    }

    scene_->RunUpdate();
    scheduler_.RunFramePass();
    scene_->RunLateUpdate();
    if (draw_) {
        draw_();
    }
    scheduler_.RunEndOfFrame();
    scene_->RunDestroys();
}

}  // namespace lantaro
