/*
 * Takes one piece off the board. DestroyItem refuses repeated requests, unlinks the piece from its
 * square and starts DestroyCor. That routine plays the look of the piece's kind, settles score and
 * targets, lets a plain piece finish its animation, and then breaks the square's block, fires the
 * kind's power and puts a successor in place if one is due. The level may go away during a wait,
 * so LevelManager is looked up again after each one.
 */
#include <algorithm>
#include <string>

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "match/Match3Pool.h"
#include "platform/Animation.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// A destroy animation that never reports its end must not hold the cascade forever.
constexpr double kMinDestroyPatience = 1.0;
// Seconds between the start of a package's destroy clip and its blast effect.
constexpr double kPackageFuse = 0.1;
constexpr int kTimeBonusSeconds = 5;
constexpr double kTimeBonusFlight = 1.0;

}  // namespace

void Item::DestroyItem(bool showScore, bool explEffect) {
    // Blasts overlap and chain, so a piece is often asked more than once; only the first request
    // starts a routine.
    if (destroying || gameObject().pendingDestroy() || !gameObject().activeInHierarchy()) {
        return;
    }
    idle_.Stop();
    destroying = true;
    // Only this piece's own link is cut: mid-swap the square may already name the other piece.
    if (Square* s = square.get(); s && s->item.get() == this) {
        // The piece keeps its own square handle, which DestroyCor still needs for the block, the
        // power and the successor.
        s->item.Reset();
    }
    if (BoxCollider2D* box = touchBox.get()) {
        box->SetEnabled(false);
    }
    StartRoutine(DestroyCor(showScore, explEffect));
}

void Item::PlayDestroyAnimation(const std::string& trigger) {
    if (Animation* a = anim.get()) {
        a->SetTrigger(trigger);
    }
}

Routine Item::DestroyCor(bool showScore, bool explEffect) {
    Random& random = world().random();
    switch (currentType) {
        case ItemsTypes::NONE: {
            PlayDestroyAnimation("destroy");
            SoundBase& sound = SoundBase::Instance();
            const auto clips = static_cast<int>(sound.ItemMatch.size());
            if (clips > 0) {
                sound.PlayOneShot(
                    sound.ItemMatch[static_cast<std::size_t>(random.Range(0, clips))]);
            }
            if (explEffect) {
                if (Match3Pool* pools = Match3Pool::Instance()) {
                    Match3Pool::PlaceEffect(pools->PoolKnitballVFX, transform().position(),
                                            random.Range(0.0f, 360.0f));
                }
            }
            break;
        }
        case ItemsTypes::VERTICAL_STRIPPED:
        case ItemsTypes::HORIZONTAL_STRIPPED:
            PlayDestroyAnimation("destroy");
            break;
        case ItemsTypes::BOMB:
        case ItemsTypes::INGREDIENT:
            break;
        case ItemsTypes::PACKAGE:
            PlayDestroyAnimation("destroy");
            co_await WaitSeconds(kPackageFuse);
            if (Match3Pool* pools = Match3Pool::Instance()) {
                Match3Pool::PlaceEffect(pools->PoolBombVFX, transform().position(), 0);
            }
            break;
    }

    LevelManager* manager = LevelManager::THIS();
    if (!manager) {
        co_return;  // the level is gone, and this piece with it at the end of the frame
    }
    {
        LevelManager& lm = *manager;
        if (lm.limitType == LIMIT::TIME) {
            if (GameObject* bonus = gameObject().Find("5sec")) {
                // Detached first, so that the label outlives the piece and can finish its flight.
                bonus->SetParent(nullptr, true);
                if (auto* fly = bonus->GetComponent<Animation>()) {
                    fly->Play("5secfly");
                }
                world().scene().Destroy(*bonus, kTimeBonusFlight);
                // The label flies in any state, but the seconds count only during play: a limit of
                // 30 becomes 35.
                if (lm.gameStatus() == GameState::Playing) {
                    lm.SetLimit(lm.Limit() + kTimeBonusSeconds);
                }
            }
        }
        if (showScore) {
            lm.PopupScore(lm.scoreForItem, transform().position(), color);
        }
        lm.CheckCollectedTarget(gameObject());
    }

    const AnimationClip* clip = anim ? anim->FindClip("destroy") : nullptr;
    // Twice the clip's length, but at least a second: a 0.3 s clip gives max(1.0, 0.6) = 1.0 s, a
    // 0.8 s clip gives 1.6 s.
    const Micros patience = SecondsToMicros(
        std::max(kMinDestroyPatience, clip ? 2.0 * static_cast<double>(clip->length()) : 0.0));
    const Micros since = world().clock().now();
    // Only a plain piece waits here; special kinds go straight on to their power. The kind is read
    // again on each tick, so a change of kind also ends the wait.
    while (!animationFinished && currentType == ItemsTypes::NONE) {
        if (world().clock().now() - since >= patience) {
            WaitedTooLong();
            break;
        }
        co_await NextFixedTick();
    }
    if (manager = LevelManager::THIS(); !manager) {
        co_return;
    }

    if (Square* s = square.get()) {
        s->DestroyBlock();
    }
    switch (currentType) {
        case ItemsTypes::VERTICAL_STRIPPED:
            DestroyVertical();
            break;
        case ItemsTypes::HORIZONTAL_STRIPPED:
            DestroyHorizontal();
            break;
        case ItemsTypes::PACKAGE:
            // DestroyPackage makes the piece plain and calls DestroyItem again, which returns at
            // once because destroying is already set.
            DestroyPackage();
            break;
        case ItemsTypes::BOMB:
            // Outside the pre-win show a destroyed bomb has no power of its own: in a swap,
            // CheckChocoBomb has done the work before it destroys the bomb.
            if (manager->gameStatus() == GameState::PreWinAnimations) {
                // With no plain piece left the bomb has nothing to take a colour from and
                // simply leaves.
                const std::vector<Handle<Item>> picked = manager->GetRandomItems(1);
                if (Item* other = picked.empty() ? nullptr : picked.front().get()) {
                    CheckChocoBomb(*this, *other);
                }
            }
            break;
        case ItemsTypes::NONE:
        case ItemsTypes::INGREDIENT:
            break;
    }
    BearNextType();
    world().scene().Destroy(gameObject());
}

void Item::WaitedTooLong() {
    world().log().Warning("Destroy animation of \"" + gameObject().name() +
                          "\" did not end; the piece is removed without it");
    animationFinished = true;
}

// Puts the special piece earned by a match into the square of the piece that earned it. The new
// piece gets its kind and colour before ChangeType is called.
void Item::BearNextType() {
    Square* s = square.get();
    if (nextType == ItemsTypes::NONE || !s) {
        return;
    }
    if (Item* born = s->GenItem(true)) {
        born->nextType = nextType;
        born->SetColor(color);
        born->ChangeType();
    }
}

}  // namespace lantaro
