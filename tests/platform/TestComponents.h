#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"

namespace lantaro::test {

// What happened, in order; "label@frame" entries tell on which frame a routine ran.
class Trace {
  public:
    void Add(std::string_view what) { events_.emplace_back(what); }
    void AddAt(std::string_view what) {
        Add(std::string(what) + "@" + std::to_string(World::Current().clock().frame()));
    }
    const std::vector<std::string>& events() const { return events_; }
    // The events so far, forgetting them: lets a test look at one frame at a time.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

  private:
    std::vector<std::string> events_;
};

// Records every lifecycle hook as "label.Hook"; onUpdate lets a test act from inside a frame.
class Recorder : public Component {
  public:
    Recorder(Trace& trace, std::string label) : trace_(trace), label_(std::move(label)) {}

    std::function<void()> onUpdate;

  protected:
    void OnCreate() override { Record("OnCreate"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override {
        Record("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

  private:
    void Record(std::string_view hook) { trace_.Add(label_ + "." + std::string(hook)); }

    Trace& trace_;
    std::string label_;
};

// A component with no behaviour of its own, to own routines.
class Host : public Component {};

// Counts live routine frames: a routine holds one, so a released frame shows as zero.
struct FrameGuard {
    explicit FrameGuard(int& live) : live_(live) { ++live_; }
    ~FrameGuard() { --live_; }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

  private:
    int& live_;
};

template <class Wait>
Routine WaitThenRecord(Trace& trace, std::string label, Wait wait) {
    co_await wait;
    trace.AddAt(label);
}

// Records a beat every frame, for ever.
inline Routine Beat(Trace& trace, std::string label, int& live) {
    FrameGuard guard(live);
    for (;;) {
        trace.AddAt(label);
        co_await NextFrame{};
    }
}

inline WorldOptions Seeded(std::uint64_t seed) {
    WorldOptions options;
    options.seed = seed;
    return options;
}

// The trace outlives the world: hooks still record while the world tears down.
struct WorldTest : ::testing::Test {
    Trace trace;
    int liveFrames = 0;
    World world{Seeded(1)};
    HeadlessRunner runner{world};

    Host& MakeHost(std::string name = "Host", GameObject* parent = nullptr) {
        return world.scene().CreateObject(std::move(name), parent).AddComponent<Host>();
    }
    Recorder& MakeRecorder(std::string label, GameObject* parent = nullptr) {
        return world.scene().CreateObject(label, parent).AddComponent<Recorder>(trace, label);
    }
};

}  // namespace lantaro::test
