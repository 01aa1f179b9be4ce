/*
 * Describes the board's effects as templates and hands them to the pool object. A template holds a
 * function that equips a new object with its picture and, for the animated ones, a clip whose
 * timed events call back into the effect component. FadingEffect supplies the common clip, and an
 * optional extra step lets an effect alter it before use. The finishing call at the clip's end is
 * the effect's own method, so a clip without it would never report that it is done.
 */
#include "scenes/BoardEffects.h"

#include <functional>
#include <string>
#include <utility>

#include "level/BoardClip.h"
#include "level/BoostAnimation.h"
#include "match/BombExplosion.h"
#include "match/Match3Pool.h"
#include "match/Rotator.h"
#include "match/ShortFlash.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace lantaro {

namespace {

constexpr int kEffectOrder = 7;  // in front of pieces

// An effect picture that grows and fades over `length` seconds, then calls `finished`.
template <class Effect>
Template FadingEffect(std::string name, float length, float grownScale,
                      std::function<void(Effect&)> finished,
                      std::function<void(GameObject&, Handle<Effect>, AnimationClip&)> extra = {}) {
    // Everything is captured by copy, because the template runs this for objects made after
    // FadingEffect has returned.
    return Template{
        name, [=](GameObject& object) {
            object.AddComponent<SpriteRenderer>(name, kEffectOrder);
            object.AddComponent<ShortFlash>();
            object.AddComponent<BoardClip>();
            auto& effect = object.AddComponent<Effect>();
            // The events below hold a handle, so one that fires after the effect is gone does
            // nothing.
            Handle<Effect> self = effect.HandleOf(&effect);
            AnimationClip clip;
            // The order of these curves matters: extra steps reach them by index, 0 for ScaleX, 1
            // for ScaleY and 2 for Alpha. Insert new curves after them.
            clip.curves.push_back({AnimatedProperty::ScaleX, {{0, 0.5f}, {length, grownScale}}});
            clip.curves.push_back({AnimatedProperty::ScaleY, {{0, 0.5f}, {length, grownScale}}});
            clip.curves.push_back({AnimatedProperty::Alpha, {{0, 1}, {length, 0}}});
            clip.events.push_back({length, [self, finished] {
                                       if (Effect* e = self.get()) {
                                           finished(*e);
                                       }
                                   }});
            // Has to run before the clip is moved into the Animation, since later changes to
            // `clip` would not reach it.
            if (extra) {
                extra(object, self, clip);
            }
            auto& animation = object.AddComponent<Animation>();
            animation.AddClip("play", std::move(clip));
            // Plays as made, and again each time the pool hands it out.
            animation.playOnEnable = "play";
            animation.Play("play");
        }};
}

// Has no clip and no finishing call, so nothing in this template ends the effect; whoever takes it
// out has to.
Template StillEffect(std::string name) {
    return Template{name, [name](GameObject& object) {
                        object.AddComponent<SpriteRenderer>(name, kEffectOrder);
                    }};
}

// The hammer or the wand over a piece: its sound as it strikes, the board change a moment
// later, then back to its pool.
Template BoardBoostEffect(std::string name, BoostType type,
                          std::function<void(BoostAnimation&)> strike,
                          std::function<void(BoostAnimation&)> finished) {
    constexpr float kLength = 0.5f;
    // Timeline of the half second: the strike sound at 0.15, OnFinished at 0.25, and the finishing
    // call at 0.5 from FadingEffect.
    return FadingEffect<BoostAnimation>(
        std::move(name), kLength, 1.6f, std::move(finished),
        [=](GameObject&, Handle<BoostAnimation> self, AnimationClip& clip) {
            // Replaces the alpha keys, which would otherwise fade from the very start; now the
            // fade takes only the last 0.2 seconds.
            clip.curves[2].keys = {{0, 1}, {0.3f, 1}, {kLength, 0}};  // seen until it has struck
            // The end event is already in the list, so the events stand as 0.5, 0.15, 0.25, not in
            // order of time.
            clip.events.push_back({0.15f, [self, strike] {
                                       if (BoostAnimation* e = self.get()) {
                                           strike(*e);
                                       }
                                   }});
            clip.events.push_back({0.25f, [self, type] {
                                       if (BoostAnimation* e = self.get()) {
                                           e->OnFinished(type);
                                       }
                                   }});
        });
}

}  // namespace

// Creates the pool object and fills in its templates while the component is being added, so the
// returned pool has them all set.
Match3Pool& BuildMatch3Pool(Scene& scene) {
    GameObject& object = scene.CreateObject("Match3Pool");
    return object.AddComponentWith<Match3Pool>([](Match3Pool& pools) {
        pools.BombVFX = FadingEffect<BombExplosion>(
            "BombVFX", 0.6f, 2.5f, [](BombExplosion& e) { e.BombAnimFinished(); },
            [](GameObject&, Handle<BombExplosion> self, AnimationClip& clip) {
                // Shakes the screen 0.05 seconds in, close to the start of the 0.6-second
                // explosion.
                clip.events.push_back({0.05f, [self] {
                                           if (BombExplosion* e = self.get()) {
                                               e->ShakeScreen();
                                           }
                                       }});
            });
        // The grown scale of 1 is left to ScaleY, which goes from 0.5 to 1, while the extra step
        // gives ScaleX its own keys. Their last time, 0.4, repeats the length given here, so
        // change both together.
        pools.StripesVFX = FadingEffect<BoostAnimation>(
            "StripesVFX", 0.4f, 1, [](BoostAnimation& e) { e.StripesAnimFinished(); },
            [](GameObject&, Handle<BoostAnimation>, AnimationClip& clip) {
                // A flash across the whole line: long along it, thin across.
                clip.curves[0].keys = {{0, 1}, {0.4f, 12}};
            });
        pools.KnitballVFX = FadingEffect<BoostAnimation>(
            "KnitballVFX", 0.5f, 1.5f, [](BoostAnimation& e) { e.KnitballAnimFinished(); },
            [](GameObject& effect, Handle<BoostAnimation>, AnimationClip&) {
                // Added once as the object is built, so the spin belongs to the object and not to
                // the clip.
                effect.AddComponent<Rotator>().speed = {0, 0, 12};
            });
        pools.ExtraMovesVFX = StillEffect("ExtraMovesVFX");
        // The boost type is what the event at 0.25 passes to OnFinished; the two callbacks are the
        // strike and the finish.
        pools.HammerVFX = BoardBoostEffect(
            "HammerVFX", BoostType::Bomb, [](BoostAnimation& e) { e.PlayBoosterHammerSound(); },
            [](BoostAnimation& e) { e.HammerAnimFinished(); });
        pools.HandVFX = StillEffect("HandVFX");
        pools.WandVFX = BoardBoostEffect(
            "WandVFX", BoostType::Random_color, [](BoostAnimation& e) { e.PlayBoosterWandSound(); },
            [](BoostAnimation& e) { e.WandAnimFinished(); });
    });
}

}  // namespace lantaro
