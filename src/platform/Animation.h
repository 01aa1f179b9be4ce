#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BlockPool.h"
#include "platform/Component.h"

namespace lantaro {

// What a curve drives on the animated object.
enum class AnimatedProperty { LocalX, LocalY, LocalZ, ScaleX, ScaleY, Rotation, Alpha };

struct Keyframe {
    float time;
    float value;
};

// Linear interpolation between keys; before the first key the first value, after the last the
// last value.
struct AnimationCurve {
    AnimatedProperty property;
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;
};

// A call made when playback passes a marked time. A clip shared between objects cannot
// capture its object: its events take `callOn`, which is given the animated object.
struct AnimationEvent {
    float time;
    std::function<void()> call;
    std::function<void(GameObject&)> callOn{};
};

struct AnimationClip {
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
    bool loop = false;

    // The last key or event time.
    float length() const;
};

// Clips by name and the triggers that start them.
struct AnimationClipSet {
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::map<std::string, std::string, std::less<>> triggers;

    void AddClip(std::string name, AnimationClip clip);
    void MapTrigger(std::string trigger, std::string clip);
};

// Plays key-framed clips on its object, and maps named triggers to clips. A clip's events fire
// once each as playback passes them (every loop for looping clips); an event at the very end of
// a one-shot clip fires on the frame the clip ends. Alpha drives the object's canvas group, or else
// its sprite colour. Between clips it is left out of the update pass.
class Animation : public Component, public Pooled<Animation> {
  public:
    // A clip started from its beginning whenever the object is switched on, as pooled effects
    // need; empty for none.
    std::string playOnEnable;

    void AddClip(std::string name, AnimationClip clip);
    void MapTrigger(std::string trigger, std::string clip);
    // Plays from a set built once for every object of a template, instead of a copy each;
    // adding to it later gives this object a copy of its own first.
    void ShareClips(std::shared_ptr<const AnimationClipSet> clips);

    // How fast clips play: 2 plays them twice as fast.
    float speed = 1;

    // Starts the clip from its beginning, or from a fraction of its length (events before that
    // point are passed over); false when there is no such clip.
    bool Play(std::string_view name, float normalizedTime = 0);
    void SetTrigger(std::string_view trigger);
    void Stop();

    // The clip of that name, or null.
    const AnimationClip* FindClip(std::string_view name) const;

    bool isPlaying() const { return !playing_.empty(); }
    const std::string& playingClip() const { return playing_; }
    float playTime() const { return time_; }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Apply(const AnimationClip& clip, float time);
    AnimationClipSet& OwnClips();

    std::shared_ptr<const AnimationClipSet> clips_;
    AnimationClipSet* ownClips_ = nullptr;  // clips_ when this object alone may change it
    std::string playing_;
    const AnimationClip* clip_ = nullptr;  // the playing one; clips are never removed
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    std::uint64_t plays_ = 0;  // tells an event's restart of a clip from the same clip going on
};

}  // namespace lantaro
