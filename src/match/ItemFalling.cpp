#include <cmath>

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kInFront = 0.2f;  // a piece stands this far in front of its square
// Nearer its square than this a piece is put in place at once: no fall, no landing clip.
constexpr float kLandedDistance = 0.5f;

float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

Vec3 LerpClamped(Vec3 a, Vec3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}

}  // namespace

void Item::StartFalling() {
    if (falling) {
        return;
    }
    // The cascade asks every piece on the board after each pass. Within half a unit of its
    // square a fall ends before its first wait, so it is done here without a routine.
    const Square* s = square.get();
    if (s && gameObject().activeInHierarchy() &&
        Distance(transform().position(), s->transform().position()) <= kLandedDistance) {
        transform().SetPosition(s->transform().position() - Vec3{0, 0, kInFront});
        justCreatedItem = false;
        return;
    }
    StartRoutine(FallingCor(square, true));
}

void Item::CheckNeedToFall(Square& target) {
    if (Square* old = square.get(); old && old->item.get() == this) {
        old->item.Reset();
    }
    target.item = handle();
    square = target.HandleOf(&target);
}

bool Item::SlideInto(Square* target) {
    if (!target || !target->CanGoInto() || target->item || falling) {
        return false;
    }
    CheckNeedToFall(*target);
    StartFalling();
    return true;
}

bool Item::GetNearEmptySquares() {
    const LevelManager& lm = *LevelManager::THIS();
    const Square* own = square.get();
    if (!own) {
        return false;
    }
    bool moved = false;
    // Clamped lookups: in the last column "down-right" is the square straight below.
    if (own->row < lm.maxRows - 1 && own->col < lm.maxCols) {
        moved = SlideInto(lm.GetSquare(own->col + 1, own->row + 1, true));
    }
    own = square.get();
    if (own->row < lm.maxRows - 1 && own->col > 0) {
        moved = SlideInto(lm.GetSquare(own->col - 1, own->row + 1, true)) || moved;
    }
    return moved;
}

Routine Item::FallingCor(Handle<Square> target, bool animate) {
    falling = true;
    const double startTime = world().clock().time();
    const Vec3 startPos = transform().position();
    float speed = 10;
    const Square* first = target.get();
    if (!first) {
        falling = false;
        co_return;
    }
    const float distance = Distance(startPos, first->transform().position());
    if (distance > kLandedDistance) {
        float fracJourney = 0;
        do {
            const Square* s = target.get();
            if (!s) {
                break;
            }
            speed += 0.2f;
            fracJourney = static_cast<float>(world().clock().time() - startTime) * speed / distance;
            transform().SetPosition(LerpClamped(
                startPos, s->transform().position() - Vec3{0, 0, kInFront}, fracJourney));
            co_await NextFixedTick();
        } while (fracJourney < 1);
    }
    if (const Square* s = target.get()) {
        transform().SetPosition(s->transform().position() - Vec3{0, 0, kInFront});
    }
    if (distance > kLandedDistance && animate) {
        // A piece destroyed on its way down keeps its destroy clip, whose end removes it.
        if (Animation* a = anim.get(); a && !destroying) {
            a->SetTrigger("stop");
        }
        SoundBase& sound = SoundBase::Instance();
        if (!sound.ItemDrop.empty()) {
            sound.PlayOneShot(sound.ItemDrop[static_cast<std::size_t>(
                world().random().Range(0, static_cast<int>(sound.ItemDrop.size())))]);
        }
    }
    falling = false;
    justCreatedItem = false;
}

}  // namespace lantaro
