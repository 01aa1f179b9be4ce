/*
 * Plays key-framed clips: Play picks a clip and turns updating on, and Update advances the time,
 * applies the curves, fires the events passed, then loops or stops. Clips live in a set that
 * several objects may share, so adding to a shared set first makes a private copy. The playing
 * clip is a pointer into that set and must be renewed or cleared whenever the set is replaced.
 */
#include "platform/Animation.h"

#include <algorithm>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    // Keys must be in rising time order. With value 0 at time 0 and 10 at time 2, time 0.5 is a
    // quarter of the way and gives 2.5. Where two keys have the same time, the earlier one's value
    // holds at that time and the later one's takes over just after.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            return span <= 0 ? b.value : Lerp(a.value, b.value, (time - a.time) / span);
        }
    }
    return keys.back().value;
}

float AnimationClip::length() const {
    float end = 0;
    for (const AnimationCurve& curve : curves) {
        if (!curve.keys.empty()) {
            end = std::max(end, curve.keys.back().time);
        }
    }
    // Events count too, so one placed after the last key still fires before the clip ends.
    for (const AnimationEvent& event : events) {
        end = std::max(end, event.time);
    }
    return end;
}

void AnimationClipSet::AddClip(std::string name, AnimationClip clip) {
    // Playback walks the events with a single index, so they must be in time order; the stable
    // sort keeps events of equal time in the order given.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    clips[std::move(name)] = std::move(clip);
}

void AnimationClipSet::MapTrigger(std::string trigger, std::string clip) {
    triggers[std::move(trigger)] = std::move(clip);
}

AnimationClipSet& Animation::OwnClips() {
    if (!ownClips_) {
        auto own = clips_ ? std::make_shared<AnimationClipSet>(*clips_)
                          : std::make_shared<AnimationClipSet>();
        ownClips_ = own.get();
        clips_ = std::move(own);
        // The playing pointer still leads into the shared set, so it is looked up again in the
        // copy. Time and next event are kept, and playback goes on undisturbed.
        if (clip_) {
            clip_ = &ownClips_->clips.find(playing_)->second;  // the copy of the playing clip
        }
    }
    return *ownClips_;
}

void Animation::AddClip(std::string name, AnimationClip clip) {
    OwnClips().AddClip(std::move(name), std::move(clip));
}

void Animation::MapTrigger(std::string trigger, std::string clip) {
    OwnClips().MapTrigger(std::move(trigger), std::move(clip));
}

void Animation::ShareClips(std::shared_ptr<const AnimationClipSet> clips) {
    // The playing pointer leads into the old set, which the assignment below may free.
    if (clip_) {
        Stop();
    }
    clips_ = std::move(clips);
    ownClips_ = nullptr;
}

bool Animation::Play(std::string_view name, float normalizedTime) {
    if (!clips_) {
        return false;
    }
    auto it = clips_->clips.find(name);
    if (it == clips_->clips.end()) {
        return false;
    }
    const AnimationClip& clip = it->second;
    playing_ = it->first;
    clip_ = &clip;
    SetUpdating(true);
    ++plays_;
    // A clip of length 2 started at 0.25 begins at time 0.5: an event at 0.2 is passed over, while
    // one at exactly 0.5 still fires on the next update. From time 0 nothing is skipped.
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * clip.length();
    nextEvent_ = 0;
    while (time_ > 0 && nextEvent_ < clip.events.size() && clip.events[nextEvent_].time < time_) {
        ++nextEvent_;
    }
    // Applied at once, so the starting pose does not wait for the next update.
    Apply(clip, time_);
    return true;
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
    if (!clips_) {
        return nullptr;
    }
    auto it = clips_->clips.find(name);
    return it == clips_->clips.end() ? nullptr : &it->second;
}

void Animation::OnCreate() {
    SetUpdating(false);
}

void Animation::OnEnable() {
    if (!playOnEnable.empty()) {
        Play(playOnEnable);
    }
}

void Animation::SetTrigger(std::string_view trigger) {
    if (!clips_) {
        return;
    }
    // An unmapped trigger is ignored, and one mapped to a missing clip leaves the current clip
    // playing.
    if (auto it = clips_->triggers.find(trigger); it != clips_->triggers.end()) {
        Play(it->second);
    }
}

void Animation::Stop() {
    // The time and the animated values are left alone, so the object keeps its last pose.
    playing_.clear();
    clip_ = nullptr;
    SetUpdating(false);
}

void Animation::Update() {
    if (!clip_) {
        return;
    }
    // A reference, not the member: an event may start another clip. The hold keeps the clips
    // alive through an event that destroys this object or gives it clips of its own.
    const std::shared_ptr<const AnimationClipSet> hold = clips_;
    const AnimationClip& clip = *clip_;
    const float length = clip.length();
    time_ += world().clock().deltaTime() * speed;
    // A looping clip that overruns shows its end pose for this frame. Otherwise no clamp is
    // needed, as a curve holds its last value.
    Apply(clip, clip.loop && length > 0 ? std::min(time_, length) : time_);

    Handle<Animation> self = HandleOf(this);
    const std::uint64_t play = plays_;
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= time_) {
        // The index moves on before the call, because an event that starts a clip sets it anew.
        const AnimationEvent& event = clip.events[nextEvent_++];
        if (event.callOn) {
            event.callOn(gameObject());
        } else {
            event.call();
        }
        // The handle is tested first, since the play count cannot be read once this object is
        // gone.
        if (!self || plays_ != play) {
            return;  // the event destroyed this object or started another clip
        }
    }
    if (time_ >= length) {
        if (clip.loop && length > 0) {
            // The overshoot is carried over: with length 1, time 1.1 becomes 0.1, so loops do not
            // drift. A clip of zero length stops even when marked as looping.
            time_ -= length;
            nextEvent_ = 0;
        } else {
            Stop();
        }
    }
}

void Animation::Apply(const AnimationClip& clip, float time) {
    Transform& t = transform();
    for (const AnimationCurve& curve : clip.curves) {
        const float v = curve.Evaluate(time);
        switch (curve.property) {
            case AnimatedProperty::LocalX:
                t.localPosition.x = v;
                break;
            case AnimatedProperty::LocalY:
                t.localPosition.y = v;
                break;
            case AnimatedProperty::LocalZ:
                t.localPosition.z = v;
                break;
            case AnimatedProperty::ScaleX:
                t.localScale.x = v;
                break;
            case AnimatedProperty::ScaleY:
                t.localScale.y = v;
                break;
            case AnimatedProperty::Rotation:
                t.localRotation = v;
                break;
            case AnimatedProperty::Alpha:
                if (auto* group = gameObject().GetComponent<CanvasGroup>()) {
                    group->alpha = v;
                } else if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) {
                    sprite->color.a = v;
                }
                break;
        }
    }
}

}  // namespace lantaro
