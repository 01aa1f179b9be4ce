/*
 * Flies a badge from a boost button to the limit display when extra moves or time are used. The
 * two play methods choose the picture and anchors, and PlayEffect builds the clip and starts it.
 * The clip's last event calls ExtraMovesEnded, which hides the badge again. The current instance
 * is kept in the world's statics.
 */
#include "level/ExtraMoves.h"

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/World.h"

namespace lantaro {

namespace {

struct ExtraMovesStatics {
    Handle<ExtraMoves> instance;
};

ExtraMovesStatics& Shared() {
    return World::Current().statics().Get<ExtraMovesStatics>();
}

Vec3 PlaceOf(const Handle<GameObject>& anchor) {
    const GameObject* object = anchor.get();
    return object ? object->transform().position() : Vec3{};
}

}  // namespace

ExtraMoves* ExtraMoves::Instance() {
    return Shared().instance.get();
}

void ExtraMoves::OnCreate() {
    Shared().instance = HandleOf(this);
}

void ExtraMoves::OnDestroy() {
    // Clears the entry only if it is still this object, so a newer instance that has registered
    // itself stays reachable.
    if (Shared().instance.get() == this) {
        Shared().instance.Reset();
    }
}

void ExtraMoves::PlayExtraMove() {
    PlayEffect(MoveBoost, BoostMoves, LimitMoves);
}

void ExtraMoves::PlayExtraTime() {
    PlayEffect(TimeBoost, BoostTime, LimitTime);
}

// The badge rises from the button to the middle of the screen, then drops onto the limit.
void ExtraMoves::PlayEffect(const std::string& picture, const Handle<GameObject>& start,
                            const Handle<GameObject>& end) {
    Image* badge = ExtraBoost.get();
    Animation* animation = anim.get();
    // Checked before the badge is shown, as without an animation no event would come to hide it.
    if (!badge || !animation) {
        return;
    }
    badge->sprite = picture;
    const Vec3 origin = transform().position();
    // Places are taken relative to this object, so the 0 at 0.283 s is its own position. With it
    // at x = 2 and the button at x = -1, the badge starts at -3.
    const Vec3 from = PlaceOf(start) - origin;
    const Vec3 to = PlaceOf(end) - origin;
    AnimationClip clip;
    clip.curves.push_back(
        {AnimatedProperty::LocalX, {{0.0166f, from.x}, {0.283f, 0}, {0.63f, to.x}}});
    clip.curves.push_back(
        {AnimatedProperty::LocalY, {{0.0166f, from.y}, {0.283f, 0}, {0.63f, to.y}}});
    clip.curves.push_back({AnimatedProperty::Alpha, {{0, 1}, {0.55f, 1}, {0.7f, 0}}});
    // The event holds a handle, not `this`, so it does nothing if the object is destroyed during
    // the flight.
    Handle<ExtraMoves> self = HandleOf(this);
    clip.events.push_back({0.7f, [self] {
                               if (ExtraMoves* effect = self.get()) {
                                   effect->ExtraMovesEnded();
                               }
                           }});
    animation->AddClip("ExtraMoves", std::move(clip));
    badge->gameObject().SetActive(true);
    animation->Play("ExtraMoves");
}

void ExtraMoves::ExtraMovesEnded() {
    if (Animation* animation = anim.get()) {
        animation->Stop();
    }
    if (Image* badge = ExtraBoost.get()) {
        badge->gameObject().SetActive(false);
    }
}

}  // namespace lantaro
