/*
 * Registers the template from which a squid is built: a body that is animated, a mouth that
 * follows it and a set of hidden ink blobs under the mouth. The clips move only the body, relative
 * to the squid's root, so the root can stand anywhere. Events in the clips drive SquidSwimAndSpit,
 * telling it when the appearance and the swim have ended and when to make a sound or spit. The
 * animation player is created first, then the component that refers to it, then the clips whose
 * events refer to the component.
 */
#include "scenes/SquidTemplate.h"

#include <string>

#include "map/SquidInkSpit.h"
#include "map/SquidSwimAndSpit.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "scenes/WorldParts.h"

namespace lantaro {

namespace {

// Over everything on the map, under the interface.
constexpr int kSquidOrder = 4;
constexpr int kInkOrder = 5;
constexpr float kSwimSeconds = 4.8f;
constexpr float kOutOfView = -20;  // body height before its first appearance

AnimationCurve Keys(AnimatedProperty property, std::vector<Keyframe> keys) {
    return {property, std::move(keys)};
}

// Rising into the view from below: from the left, from the right, or straight up.
AnimationClip AppearClip(int form, SquidSwimAndSpit& squid) {
    AnimationClip clip;
    // Form 1 starts 3.5 to the left, form 2 as far to the right, and any other form in the middle.
    // The same number sets the tilt: form 1 begins at -3.5 * 10 = -35 degrees and straightens as
    // it comes in.
    const float from = form == 1 ? -3.5f : form == 2 ? 3.5f : 0;
    clip.curves.push_back(Keys(AnimatedProperty::LocalX, {{0, from}, {1.2f, 0}}));
    // The body rises past its goal to 0.5 and sinks back to 0. All curves end at 1.2 s with
    // position 0 and scale 1, which is where the swim's curves start.
    clip.curves.push_back(Keys(AnimatedProperty::LocalY, {{0, -9}, {0.9f, 0.5f}, {1.2f, 0}}));
    clip.curves.push_back(Keys(AnimatedProperty::Rotation, {{0, from * 10}, {1.2f, 0}}));
    clip.curves.push_back(Keys(AnimatedProperty::ScaleX, {{0, 0.85f}, {0.9f, 1.1f}, {1.2f, 1}}));
    clip.curves.push_back(Keys(AnimatedProperty::ScaleY, {{0, 1.25f}, {0.9f, 0.9f}, {1.2f, 1}}));
    // The events keep a handle and test it, so an event that fires after the component is gone
    // does nothing.
    Handle<SquidSwimAndSpit> owner = squid.HandleOf(&squid);
    clip.events.push_back({1.2f, [owner] {
                               if (owner) {
                                   owner->RevealEnded();
                               }
                           }});
    return clip;
}

// A zigzag across the view, a stroke (and its sound) every 0.8 s and six spits.
AnimationClip SwimClip(SquidSwimAndSpit& squid) {
    AnimationClip clip;
    // Both position curves start and end at 0, so the swim can follow the appearance, or itself,
    // without a jump in place.
    clip.curves.push_back(Keys(AnimatedProperty::LocalX, {{0, 0},
                                                          {0.8f, -2},
                                                          {1.6f, 1.8f},
                                                          {2.4f, -1.6f},
                                                          {3.2f, 1.9f},
                                                          {4, -0.8f},
                                                          {kSwimSeconds, 0}}));
    clip.curves.push_back(Keys(AnimatedProperty::LocalY, {{0, 0},
                                                          {0.8f, 1.6f},
                                                          {1.6f, 0.4f},
                                                          {2.4f, 2.2f},
                                                          {3.2f, 0.8f},
                                                          {4, 1.8f},
                                                          {kSwimSeconds, 0}}));
    std::vector<Keyframe> tilt;
    std::vector<Keyframe> stroke;
    // Seven passes give the keys at 0, 0.8 and so on up to 4.8 s. The tilt alternates between -12
    // and 12, and each stroke goes from full height to 0.82 in 0.3 s, then recovers by the next
    // key.
    for (int i = 0; i <= 6; ++i) {
        const float t = 0.8f * static_cast<float>(i);
        tilt.push_back({t, i % 2 == 0 ? -12.0f : 12.0f});
        stroke.push_back({t, 1});
        stroke.push_back({t + 0.3f, 0.82f});
    }
    // The last pass also adds a key at 4.8 + 0.3 = 5.1 s. It is removed so that no curve runs past
    // kSwimSeconds, where SwimEnded is called.
    stroke.pop_back();
    clip.curves.push_back(Keys(AnimatedProperty::Rotation, std::move(tilt)));
    clip.curves.push_back(Keys(AnimatedProperty::ScaleY, std::move(stroke)));
    // A single key holds the width at 1 for the whole swim.
    clip.curves.push_back(Keys(AnimatedProperty::ScaleX, {{0, 1}}));
    Handle<SquidSwimAndSpit> owner = squid.HandleOf(&squid);
    // Sounds fall at 0.1, 0.9 and so on up to 4.1 s, spits at 0.6, 1.4 and so on up to 4.6 s. The
    // last spit thus comes before SwimEnded at 4.8 s.
    for (int i = 0; i < 6; ++i) {
        const float t = 0.8f * static_cast<float>(i);
        clip.events.push_back({t + 0.1f, [owner] {
                                   if (owner) {
                                       owner->PlaySwimSound();
                                   }
                               }});
        clip.events.push_back({t + 0.6f, [owner] {
                                   if (owner) {
                                       owner->SpitInk();
                                   }
                               }});
    }
    clip.events.push_back({kSwimSeconds, [owner] {
                               if (owner) {
                                   owner->SwimEnded();
                               }
                           }});
    return clip;
}

// The squid crouches for 0.3 s, squashed and a little lower, then shoots up to 11 while
// stretching. No event marks the end of this clip, unlike the other two.
AnimationClip OffClip() {
    AnimationClip clip;
    clip.curves.push_back(Keys(AnimatedProperty::LocalY, {{0, 0}, {0.3f, -0.6f}, {1.3f, 11}}));
    // The swim ends tilted at -12, so this single key sets the body upright. LocalX has no curve
    // here, as the swim already ends at 0.
    clip.curves.push_back(Keys(AnimatedProperty::Rotation, {{0, 0}}));
    clip.curves.push_back(Keys(AnimatedProperty::ScaleX, {{0, 1}, {0.3f, 1.15f}, {1.3f, 0.8f}}));
    clip.curves.push_back(Keys(AnimatedProperty::ScaleY, {{0, 1}, {0.3f, 0.8f}, {1.3f, 1.2f}}));
    return clip;
}

SquidInkSpit& InkBlob(Scene& scene, GameObject& mouth, int number) {
    GameObject& blob = Child(scene, mouth, "Ink" + std::to_string(number));
    // The trail and the splat are children and inherit this scale: a splat grown to 3.6 is drawn
    // at 3.6 * 0.55 = 1.98.
    blob.transform().localScale = {0.55f, 0.55f, 1};
    blob.AddComponent<SpriteRenderer>("map_ink_blob", kInkOrder);
    GameObject& trail = Child(scene, blob, "Trail");
    // One order below the blob, so the trail never covers it.
    trail.AddComponent<SpriteRenderer>("map_ink_trail", kInkOrder - 1);
    trail.SetActive(false);
    GameObject& splat = Child(scene, blob, "Splat");
    splat.AddComponent<SpriteRenderer>("map_ink_splat", kInkOrder);
    auto& splash = splat.AddComponent<Animation>();
    AnimationClip clip;
    clip.curves.push_back(Keys(AnimatedProperty::ScaleX, {{0, 0.8f}, {0.25f, 3.2f}, {1.2f, 3.6f}}));
    clip.curves.push_back(Keys(AnimatedProperty::ScaleY, {{0, 0.8f}, {0.25f, 3.2f}, {1.2f, 3.6f}}));
    // The splat stays opaque until 0.5 s, after its fast growth has ended at 0.25 s, and then
    // fades out while still spreading slowly.
    clip.curves.push_back(Keys(AnimatedProperty::Alpha, {{0, 1}, {0.5f, 1}, {1.2f, 0}}));
    splash.AddClip("Splat", std::move(clip));
    // The clip is named here while the splat is being set up, before it is hidden, so that
    // activating the splat later is enough to play it.
    splash.playOnEnable = "Splat";
    splat.SetActive(false);
    auto& ink = blob.AddComponentWith<SquidInkSpit>([&](SquidInkSpit& s) {
        s.trailRenderer = trail.handle();
        s.particleSplat = splat.handle();
    });
    // Hidden last, once its parts and the component are in place. The blob waits like this until
    // it is spat.
    blob.SetActive(false);
    return ink;
}

}  // namespace

void RegisterSquidTemplate(Templates& templates, int inkBlobs) {
    // The count is captured by value, because the builder runs after this function has returned.
    templates.Register(
        "Prefabs/MapRevealEnemies/Squid",
        Template{"Squid", [inkBlobs](GameObject& squid) {
                     Scene& scene = squid.scene();
                     GameObject& body = Child(scene, squid, "Body", {0, kOutOfView, 0});
                     body.AddComponent<SpriteRenderer>("map_squid", kSquidOrder);
                     auto& player = body.AddComponent<Animation>();
                     // The mouth is a child of the body, so it follows every movement and tilt,
                     // and the blobs under it start from wherever the squid is.
                     GameObject& mouth = Child(scene, body, "Mouth", {0, -0.7f, 0});
                     auto& component =
                         squid.AddComponentWith<SquidSwimAndSpit>([&](SquidSwimAndSpit& s) {
                             s.SquidTransform = mouth.handle();
                             s.animator = player.HandleOf(&player);
                         });
                     // The number in the clip's name is the form given to AppearClip, so
                     // Squid_Appear1 comes from the left, 2 from the right and 3 straight up.
                     for (int form = 1; form <= 3; ++form) {
                         player.AddClip("Squid_Appear" + std::to_string(form),
                                        AppearClip(form, component));
                     }
                     player.AddClip("Squid_Swim", SwimClip(component));
                     player.AddClip("Squid_Off", OffClip());
                     // The blobs are numbered from 1 and listed in that order. The swim asks for
                     // six spits whatever this count is, and a count of zero leaves the list
                     // empty.
                     for (int i = 1; i <= inkBlobs; ++i) {
                         SquidInkSpit& ink = InkBlob(scene, mouth, i);
                         component.squidInkSpits.push_back(ink.HandleOf(&ink));
                     }
                 }});
}

}  // namespace lantaro
