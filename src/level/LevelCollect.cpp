/*
 * Flies a copy of a collected piece or block to its goal display and counts it when it lands.
 * CheckCollectedTarget compares a destroyed object with the open goals, MakeFlyingCopy builds the
 * picture, and StartAnimateIngredient starts one AnimateIngredient routine per copy.
 * ingredientFlyCount holds the number of copies in the air; EndCascade leaves the win check alone
 * while it is above zero, so the landing routine makes that check itself.
 */
#include <string>

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "match/ItemsOnBoard.h"
#include "platform/Animation.h"
#include "platform/CanvasFit.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

constexpr float kCollectedScale = 0.5f;
constexpr float kSpinDegreesPerSecond = 1000;
// Progress is seconds times a speed of 0.4 to 0.6, so a flight takes about 0.83 to 1.25 seconds,
// or 0.52 to 0.78 with reduced motion.
constexpr float kArrival = 0.5f;            // progress at which a flight lands
constexpr float kReducedMotionPace = 1.6f;  // flights this much quicker with reduced motion
// Above the board and the whole panel (its pictures and counts), under the banners.
constexpr int kFlightOrder = 10;

std::string PictureOf(const GameObject& object) {
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    return sprite ? sprite->sprite : std::string();
}

// The flying copy belongs to the routine that flies it: it goes when the routine ends, also
// when the routine is stopped on the way (the level left), so no copy is left behind.
struct DestroyWhenDone {
    explicit DestroyWhenDone(Handle<GameObject> owned) : object(std::move(owned)) {}
    DestroyWhenDone(const DestroyWhenDone&) = delete;
    DestroyWhenDone& operator=(const DestroyWhenDone&) = delete;
    ~DestroyWhenDone() {
        // The copy may already be gone, for instance with its scene.
        if (GameObject* o = object.get()) {
            o->scene().Destroy(*o);
        }
    }
    Handle<GameObject> object;
};

}  // namespace

void LevelManager::CheckCollectedTarget(GameObject& destroyed) {
    if (const Item* piece = destroyed.GetComponent<Item>()) {
        // Both slots are tested without stopping at a match, so a piece that fits two open goals
        // starts two flights.
        for (int i = 0; i < 2; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            if (ingrCountTarget[slot] <= 0) {
                continue;
            }
            if (piece->currentType == ItemsTypes::NONE &&
                piece->color + 1 == static_cast<int>(collectItems[slot])) {
                StartAnimateIngredient(
                    MakeFlyingCopy(destroyed, piece->PictureFor(ItemsTypes::NONE, piece->color),
                                   kCollectedScale),
                    i);
            } else if (piece->currentType == ItemsTypes::INGREDIENT &&
                       piece->color == static_cast<int>(ingrTarget[slot]) + kIngredientColorBase) {
                const auto& children = destroyed.children();
                // An ingredient's picture is taken from its first child, and stays empty when
                // there is none.
                const std::string picture =
                    children.empty() ? std::string() : PictureOf(*children.front());
                StartAnimateIngredient(MakeFlyingCopy(destroyed, picture, kCollectedScale), i);
            }
        }
    }
    // Blocks are squares, not pieces, so they are tested apart from the slots. They fly at full
    // size, and slot 0 is only a placeholder for the goal lookup.
    if (targetBlocks > 0 && destroyed.GetComponent<Square>()) {
        StartAnimateIngredient(MakeFlyingCopy(destroyed, PictureOf(destroyed), 1), 0);
    }
}

GameObject& LevelManager::MakeFlyingCopy(const GameObject& original, const std::string& picture,
                                         float scale) {
    GameObject& copy = world().scene().CreateObject("Collected");
    copy.transform().SetPosition(original.transform().position());
    copy.transform().localScale = {scale, scale, scale};
    auto& sprite = copy.AddComponent<SpriteRenderer>(picture, kFlightOrder);
    sprite.sortingLayerName = "UI";
    return copy;
}

void LevelManager::StartAnimateIngredient(GameObject& copy, int slot) {
    // Raised before the routine starts, so a cascade ending meanwhile already sees the copy as
    // flying.
    ingredientFlyCount += 1;
    StartRoutine(AnimateIngredient(copy.handle(), slot));
}

Routine LevelManager::AnimateIngredient(Handle<GameObject> copy, int slot) {
    // Declared before the first wait, so the copy is destroyed however the routine ends.
    const DestroyWhenDone owned{copy};
    GameObject* goal = blocksObject.get();
    // Without a block goal the copy heads for the slot's own display, a child of ingrObject.
    if (targetBlocks <= 0) {
        GameObject* ingr = ingrObject.get();
        goal = ingr ? ingr->Find(slot == 0 ? "Ingr1" : "Ingr2") : nullptr;
    }
    const Vec3 from = copy->transform().localPosition;
    // The goal displays sit on the interface canvas; the copy flies in the world to the point
    // the camera shows under them.
    const Vec3 to =
        goal ? Vec3(world().camera().ScreenToWorld(
                   CanvasFit(world().screen()).ToPixel(goal->transform().position().xy())))
             : from;
    Random& random = world().random();
    const AnimationCurve x{AnimatedProperty::LocalX, {{0, from.x}, {0.4f, to.x}}};
    // Height first shifts by a random amount between -2 and 0.5, then heads for the goal. The
    // sideways move ends at 0.4, before the height does at 0.5.
    const AnimationCurve y{AnimatedProperty::LocalY,
                           {{0, from.y}, {0.2f, from.y + random.Range(-2.0f, 0.5f)}, {0.5f, to.y}}};
    const float drawn = random.Range(0.4f, 0.6f);
    const float speed =
        GamePlayerPrefsData::Instance().IsReducedMotionActive ? drawn * kReducedMotionPace : drawn;
    const Micros start = world().clock().now();
    const float step = static_cast<float>(MicrosToSeconds(kFixedStep));
    for (float d = 0; d < kArrival;) {
        co_await NextFixedTick();
        d = static_cast<float>(MicrosToSeconds(world().clock().fixedNow() - start)) * speed;
        // If the copy is destroyed on the way, the loop still runs to its end, so the count below
        // stays right.
        if (GameObject* flying = copy.get()) {
            flying->transform().localPosition = {x.Evaluate(d), y.Evaluate(d), 0};
            flying->transform().localRotation += kSpinDegreesPerSecond * step;
        }
    }

    const auto index = static_cast<std::size_t>(slot);
    // Goals drop only on landing, so more copies can be in the air than are still needed. With one
    // left and two flying, the first brings the goal to 0 and the second leaves it there.
    if (ingrCountTarget[index] > 0) {
        std::array<int, 2> counts = ingrCountTarget;
        counts[index] -= 1;
        SetIngrCountTarget(counts);
    }
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().Star1);
    // Lowered before the win check, so this copy no longer counts as flying.
    ingredientFlyCount -= 1;
    if (GameStatus == GameState::Playing) {
        bool ingredientFalling = false;
        for (const Handle<Item>& piece : ItemsOnBoard(world().scene())) {
            ingredientFalling =
                ingredientFalling ||
                (piece && piece->currentType == ItemsTypes::INGREDIENT && piece->falling);
        }
        // While an ingredient is still falling the board is not settled, so the check is left for
        // later.
        if (!ingredientFalling) {
            CheckWinLose();
        }
    }
}

}  // namespace lantaro
