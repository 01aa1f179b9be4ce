#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "level/ProgressBarScript.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// With few colours each special set off in the bonus show cascades into more new ones than it
// used up, so the show would never end; it stops after this many. Boards of five or six colours
// end their shows after a dozen at most.
constexpr std::size_t kMostBonusBlasts = 40;

GameObject* CanvasChild(const Handle<GameObject>& canvas, std::string_view name) {
    GameObject* c = canvas.get();
    return c ? c->Find(name) : nullptr;
}

void Show(GameObject* object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

// The special pieces and ingredients still on the board, in board search order.
std::vector<Item*> NonPlainPieces(World& world) {
    std::vector<Item*> found;
    for (GameObject* object : world.scene().FindGameObjectsWithTag("Item")) {
        Item* piece = object->GetComponent<Item>();
        if (piece && piece->currentType != ItemsTypes::NONE && !piece->destroying) {
            found.push_back(piece);
        }
    }
    return found;
}

}  // namespace

bool LevelManager::AnyPieceFalling() const {
    return world().scene().AnyWithTag("Item", [](const GameObject& object) {
        const Item* piece = object.GetComponent<Item>();
        return piece && piece->falling;
    });
}

void LevelManager::CheckStars() {
    const int score = Score();
    if (score >= star1 && stars <= 0) {
        stars = 1;
    }
    if (score >= star2 && stars <= 1) {
        stars = 2;
    }
    if (score >= star3 && stars <= 2) {
        stars = 3;
    }
    const int thresholds[3] = {star1, star2, star3};
    SoundBase& sound = SoundBase::Instance();
    const std::string* starSounds[3] = {&sound.Star1, &sound.Star2, &sound.Star3};
    for (std::size_t k = 0; k < 3; ++k) {
        GameObject* effect = starAnims[k].get();
        if (score < thresholds[k] || !effect) {
            continue;
        }
        if (!effect->activeSelf()) {
            sound.PlayOneShot(*starSounds[k]);
        }
        effect->SetActive(true);
    }
}

void LevelManager::UpdateBar() {
    ProgressBarScript* bar = ProgressBarScript::Instance();
    if (!bar) {
        return;
    }
    // Without a third star score there is nothing to fill towards.
    bar->UpdateDisplay(star3 > 0 ? static_cast<float>(Score()) / static_cast<float>(star3) : 0.0f);
}

void LevelManager::CheckWinLose() {
    win = false;
    if (limit <= 0) {
        SetLimit(0);
    }
    bool reached = false;
    if (Score() >= star1) {
        switch (target) {
            case Target::SCORE:
                reached = limit == 0;
                break;
            case Target::BLOCKS:
                reached = targetBlocks <= 0;
                break;
            case Target::COLLECT:
            case Target::INGREDIENT:
                reached = ingrCountTarget[0] <= 0 && ingrCountTarget[1] <= 0;
                break;
        }
    }
    if (reached) {
        win = true;
        SetGameStatus(GameState::PreWinAnimations);
    } else if (limit <= 0 && ingredientFlyCount == 0 && !AnyPieceFalling() &&
               !isPreFailAnimRunning) {
        StartRoutine(PreFailAnim());
    }
}

Routine LevelManager::TimeTick() {
    if (limitType != LIMIT::TIME) {
        co_return;
    }
    auto counting = [this] {
        return GameStatus == GameState::PrepareGame || GameStatus == GameState::Playing ||
               GameStatus == GameState::Pause || GameStatus == GameState::WaitForPopup;
    };
    auto held = [this] {
        return GameStatus == GameState::PrepareGame || GameStatus == GameState::Pause ||
               GameStatus == GameState::WaitForPopup;
    };
    while (counting()) {
        while (held()) {
            co_await WaitSeconds(1);
        }
        SetLimit(limit - 1);
        if (!AnyPieceFalling()) {
            CheckWinLose();
        }
        co_await WaitSeconds(1);
    }
    world().log().Info("Time Tick Ended");
}

Routine LevelManager::PreFailAnim() {
    isPreFailAnimRunning = true;
    co_await WaitSeconds(2);
    // A time bonus landing meanwhile gives the player seconds again: no failure then.
    if (ingredientFlyCount > 0 || AnyPieceFalling() || win || limit > 0) {
        isPreFailAnimRunning = false;
        co_return;
    }
    GameObject* banner = CanvasChild(levelCanvas, "FailedLabel");
    Show(banner, true);
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().BannerLevelFailed);
    co_await WaitSeconds(3);
    SetGameStatus(GameState::PreFailed);
    co_await WaitSeconds(0.5);
    Show(CanvasChild(levelCanvas, "FailedLabel"), false);
    isPreFailAnimRunning = false;
}

Routine LevelManager::PreWinAnimationsCor() {
    // Giving back the life spent on the level joins when lives exist.
    Show(CanvasChild(levelCanvas, "CompleteLabel"), true);
    Show(CanvasChild(levelCanvas, "TapToSkip"), true);
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().Gratz1);
    co_await WaitSeconds(1);

    // Leftover moves (or, in a time level, eight pieces) become specials one by one.
    const int count = limitType == LIMIT::MOVES ? limit : 8;
    const std::vector<Handle<Item>> chosen = GetRandomItems(count);
    static constexpr ItemsTypes kKinds[] = {ItemsTypes::VERTICAL_STRIPPED,
                                            ItemsTypes::HORIZONTAL_STRIPPED, ItemsTypes::PACKAGE};
    for (const Handle<Item>& handle : chosen) {
        if (limitType == LIMIT::MOVES) {
            SetLimit(limit - 1);
        }
        if (Item* piece = handle.get()) {
            piece->nextType = kKinds[world().random().Range(0, 3)];
            piece->ChangeType();
        }
        co_await WaitSeconds(0.5);
    }
    co_await WaitSeconds(0.3);

    // Then every special piece is set off, each with its cascade.
    std::vector<Handle<Item>> tried;
    while (tried.size() < kMostBonusBlasts) {
        if (GameStatus == GameState::Win) {
            break;
        }
        Item* next = nullptr;
        for (Item* piece : NonPlainPieces(world())) {
            if (std::find(tried.begin(), tried.end(), piece->handle()) == tried.end()) {
                next = piece;
                break;
            }
        }
        if (!next) {
            break;
        }
        tried.push_back(next->handle());  // a piece that cannot be destroyed is not tried again
        next->DestroyItem(true, true);
        SetDragBlocked(true);
        co_await WaitSeconds(0.1);
        FallingDown();
        co_await WaitSeconds(1);
        while (DragBlocked()) {
            co_await NextFixedTick();
        }
    }

    co_await WaitSeconds(1);
    while (DragBlocked() || !GetMatches().empty()) {
        co_await WaitSeconds(0.2);
    }
    Show(CanvasChild(levelCanvas, "CompleteLabel"), false);
    Show(CanvasChild(levelCanvas, "TapToSkip"), false);
    MusicBase::Instance().Play(MusicBase::Instance().MusicLevelCompleted, true, 0);
    GameObject* banner = CanvasChild(levelCanvas, "PreCompleteBanner");
    Show(banner, true);
    co_await WaitSeconds(3);
    Show(CanvasChild(levelCanvas, "PreCompleteBanner"), false);
    SetGameStatus(GameState::Win);
}

}  // namespace lantaro
