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
    for (const AnimationEvent& event : events) {
        end = std::max(end, event.time);
    }
    return end;
}

void Animation::AddClip(std::string name, AnimationClip clip) {
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    clips_[std::move(name)] = std::move(clip);
}

void Animation::MapTrigger(std::string trigger, std::string clip) {
    triggers_[std::move(trigger)] = std::move(clip);
}

bool Animation::Play(std::string_view name, float normalizedTime) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        return false;
    }
    const AnimationClip& clip = it->second;
    playing_ = it->first;
    clip_ = &clip;
    SetUpdating(true);
    ++plays_;
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * clip.length();
    nextEvent_ = 0;
    while (time_ > 0 && nextEvent_ < clip.events.size() && clip.events[nextEvent_].time < time_) {
        ++nextEvent_;
    }
    Apply(clip, time_);
    return true;
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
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
    if (auto it = triggers_.find(trigger); it != triggers_.end()) {
        Play(it->second);
    }
}

void Animation::Stop() {
    playing_.clear();
    clip_ = nullptr;
    SetUpdating(false);
}

void Animation::Update() {
    if (!clip_) {
        return;
    }
    // A reference, not the member: an event may start another clip.
    const AnimationClip& clip = *clip_;
    const float length = clip.length();
    time_ += world().clock().deltaTime() * speed;
    Apply(clip, clip.loop && length > 0 ? std::min(time_, length) : time_);

    Handle<Animation> self = HandleOf(this);
    const std::uint64_t play = plays_;
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= time_) {
        const auto call = clip.events[nextEvent_++].call;
        call();
        if (!self || plays_ != play) {
            return;  // the event destroyed this object or started another clip
        }
    }
    if (time_ >= length) {
        if (clip.loop && length > 0) {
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
