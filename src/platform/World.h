#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/DeviceClock.h"
#include "platform/DeviceLanguage.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/Screen.h"
#include "platform/Statics.h"
#include "platform/Templates.h"

namespace lantaro {

struct WorldOptions {
    std::uint64_t seed = 0;
    std::filesystem::path dataRoot;
};

// One game world: its objects, clock, routines, randomness, log, resources and class-wide
// values. A world is current on the thread that created it while it lives (the game's static
// instances are reached through World::Current()), so every test and every simulator thread
// works in a world of its own.
class World {
  public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world current on this thread; there must be one.
    static World& Current();
    static World* TryCurrent();

    // One frame of `delta` game time: input, fixed ticks with their fixed updates and waiting
    // routines, updates, routines due this frame, late updates, drawing, end-of-frame routines,
    // then the destroys of the frame and, when one is due, the switch to another scene.
    void Step(Micros delta);
    // Asks that the next Step first run frames, undrawn and with their one-shot sounds dropped,
    // until `until` holds or `maxSeconds` of game time have passed. The frames are the very
    // ones that would have been played, so a long show can be jumped over with exactly the
    // outcome it would have had.
    void FastForward(std::function<bool()> until, double maxSeconds);
    bool fastForwarding() const { return fastForwarding_; }
    // For a world no frame of which is ever drawn (the simulator): state that only the drawer
    // reads is then not kept up.
    void SetNeverDrawn() { neverDrawn_ = true; }
    bool neverDrawn() const { return neverDrawn_; }
    // Whether the frame being run will be drawn; false in fast-forwarded frames too.
    bool frameDrawn() const { return frameDrawn_; }
    // In a world that is never drawn: runs up to `maxFrames` frames of `delta` as long as
    // nothing but the clock and the tickers can move in them (no input, every visited
    // component idle, no wait but timed ones and none of those due, no destroy due), and gives
    // how many ran. Each runs its input start, clock step and fixed ticks with their tickers
    // exactly as Step would; the passes left out would have done nothing. Whatever the caller
    // checks between frames must not read the clock or what the tickers move.
    int SkipQuietFrames(Micros delta, int maxFrames);
    // Asks the program to end after this frame; the backend's loop reads it and quits as the
    // application does (ApplicationEvents::Quit).
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Called between late updates and end-of-frame routines.
    void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

    Log& log() { return log_; }
    Random& random() { return random_; }
    // For looks alone (when a decoration's loop starts, how fast it plays): its own stream of
    // the same seed, so drawing from it never changes what play draws.
    Random& looks() { return looks_; }
    Resources& resources() { return resources_; }
    Templates& templates() { return templates_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Statics& statics() { return statics_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    Camera& camera() { return camera_; }
    AudioOutput& audio() { return *audio_; }
    void SetAudio(std::unique_ptr<AudioOutput> audio) { audio_ = std::move(audio); }
    Scene& scene() { return *scene_; }
    SceneManager& scenes() { return scenes_; }
    DeviceClock& deviceClock() { return deviceClock_; }
    DeviceLanguage& deviceLanguage() { return deviceLanguage_; }
    // The encrypting store of the saved game and the plain one of the legacy settings; both
    // live in memory until the game hands the world its stores on the device.
    PreferencesStore& secureStore() { return *secureStore_; }
    PreferencesStore& plainStore() { return *plainStore_; }
    void SetStores(std::unique_ptr<PreferencesStore> secure,
                   std::unique_ptr<PreferencesStore> plain) {
        secureStore_ = std::move(secure);
        plainStore_ = std::move(plain);
    }

  private:
    void Frame(Micros delta, bool drawn);
    void RunFixedTicks(Micros delta, bool quiet);
    // The time from which a frame may do more than move the clock and step the tickers; the
    // clock's time when the next frame may.
    Micros QuietUntil();

    World* previous_;
    Log log_;
    Random random_;
    Random looks_;
    Resources resources_;
    Templates templates_;
    Clock clock_;
    DeviceClock deviceClock_;
    DeviceLanguage deviceLanguage_;
    Scheduler scheduler_;
    Statics statics_;
    Input input_;
    Screen screen_;
    Camera camera_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<PreferencesStore> secureStore_;
    std::unique_ptr<PreferencesStore> plainStore_;
    SceneManager scenes_;
    std::unique_ptr<Scene> scene_;  // last: its objects use everything above while destroyed
    std::function<void()> draw_;
    Micros fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    std::function<bool()> fastForwardUntil_;
    Micros fastForwardFor_ = 0;
    bool fastForwarding_ = false;
    bool neverDrawn_ = false;
    bool frameDrawn_ = true;
};

}  // namespace lantaro
