/*
 * Builds the scale and fade clips of a piece, each registered under a trigger of the same name.
 * Every call makes a new set, so sharing one is up to the caller. The end events look up their
 * receiver on the object being animated, so the set holds no pointer to a particular piece.
 */
#include "match/ItemClips.h"

#include <string>
#include <utility>

#include "match/ItemAnimEvents.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"

namespace lantaro {

namespace {

AnimationClip ScaleClip(std::vector<Keyframe> keys) {
    AnimationClip clip;
    // ScaleX takes a copy of the keys; moving them here would leave ScaleY without a curve.
    clip.curves.push_back({AnimatedProperty::ScaleX, keys});
    clip.curves.push_back({AnimatedProperty::ScaleY, std::move(keys)});
    return clip;
}

void Add(AnimationClipSet& set, const std::string& name, AnimationClip clip) {
    set.AddClip(name, std::move(clip));
    set.MapTrigger(name, name);
}

ItemAnimEvents* EventsOn(GameObject& picture) {
    return picture.GetComponent<ItemAnimEvents>();
}

}  // namespace

std::shared_ptr<const AnimationClipSet> ItemClips() {
    auto set = std::make_shared<AnimationClipSet>();
    AnimationClip appear = ScaleClip({{0, 0}, {0.2f, 1.15f}, {0.3f, 1}});
    // The event sits on the last key, so it fires once the overshoot has settled back to 1.
    appear.events.push_back({.time = 0.3f, .call = {}, .callOn = [](GameObject& picture) {
                                 if (ItemAnimEvents* e = EventsOn(picture)) {
                                     e->SetAppeared();
                                 }
                             }});
    Add(*set, "appear", std::move(appear));

    AnimationClip destroy = ScaleClip({{0, 1}, {0.1f, 1.2f}, {0.3f, 0}});
    // Timed with the key where the scale reaches 0; DestroyCor holds a plain piece until its
    // animation is reported finished.
    destroy.events.push_back({.time = 0.3f, .call = {}, .callOn = [](GameObject& picture) {
                                  if (ItemAnimEvents* e = EventsOn(picture)) {
                                      e->SetAnimationDestroyingFinished();
                                  }
                              }});
    Add(*set, "destroy", std::move(destroy));

    AnimationClip stop;  // a short squash on landing
    // Width grows to 1.1 while height drops to 0.85, so ScaleClip's shared keys cannot serve here.
    stop.curves.push_back({AnimatedProperty::ScaleX, {{0, 1}, {0.08f, 1.1f}, {0.15f, 1}}});
    stop.curves.push_back({AnimatedProperty::ScaleY, {{0, 1}, {0.08f, 0.85f}, {0.15f, 1}}});
    Add(*set, "stop", std::move(stop));

    AnimationClip disAppear = ScaleClip({{0, 1}, {0.5f, 0}});
    disAppear.curves.push_back({AnimatedProperty::Alpha, {{0, 1}, {0.5f, 0}}});
    Add(*set, "disAppear", std::move(disAppear));

    Add(*set, "tip", ScaleClip({{0, 1}, {0.2f, 1.2f}, {0.4f, 1}, {0.6f, 1.2f}, {0.8f, 1}}));
    return set;
}

}  // namespace lantaro
