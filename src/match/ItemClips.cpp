#include "match/ItemClips.h"

#include <string>
#include <utility>

#include "match/ItemAnimEvents.h"
#include "platform/Animation.h"

namespace lantaro {

namespace {

AnimationClip ScaleClip(std::vector<Keyframe> keys) {
    AnimationClip clip;
    clip.curves.push_back({AnimatedProperty::ScaleX, keys});
    clip.curves.push_back({AnimatedProperty::ScaleY, std::move(keys)});
    return clip;
}

void Add(Animation& animation, const std::string& name, AnimationClip clip) {
    animation.AddClip(name, std::move(clip));
    animation.MapTrigger(name, name);
}

}  // namespace

void AddItemClips(Animation& animation, Handle<ItemAnimEvents> events) {
    AnimationClip appear = ScaleClip({{0, 0}, {0.2f, 1.15f}, {0.3f, 1}});
    appear.events.push_back({0.3f, [events] {
                                 if (ItemAnimEvents* e = events.get()) {
                                     e->SetAppeared();
                                 }
                             }});
    Add(animation, "appear", std::move(appear));

    AnimationClip destroy = ScaleClip({{0, 1}, {0.1f, 1.2f}, {0.3f, 0}});
    destroy.events.push_back({0.3f, [events] {
                                  if (ItemAnimEvents* e = events.get()) {
                                      e->SetAnimationDestroyingFinished();
                                  }
                              }});
    Add(animation, "destroy", std::move(destroy));

    AnimationClip stop;  // a short squash on landing
    stop.curves.push_back({AnimatedProperty::ScaleX, {{0, 1}, {0.08f, 1.1f}, {0.15f, 1}}});
    stop.curves.push_back({AnimatedProperty::ScaleY, {{0, 1}, {0.08f, 0.85f}, {0.15f, 1}}});
    Add(animation, "stop", std::move(stop));

    AnimationClip disAppear = ScaleClip({{0, 1}, {0.5f, 0}});
    disAppear.curves.push_back({AnimatedProperty::Alpha, {{0, 1}, {0.5f, 0}}});
    Add(animation, "disAppear", std::move(disAppear));

    Add(animation, "tip", ScaleClip({{0, 1}, {0.2f, 1.2f}, {0.4f, 1}, {0.6f, 1.2f}, {0.8f, 1}}));
}

}  // namespace lantaro
