/*
 * Points out a possible move on the first level. A loaded level starts a routine that waits for
 * the move, stores it in `items` and raises it above the overlay; the start of play stops the
 * routine and puts the drawing orders back. `items` links the two halves, so it has to keep the
 * raised pieces until then.
 */
#include "progress/TutorialManager.h"

#include <algorithm>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/AI.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

bool OnFirstLevel() {
    return GamePlayerPrefsData::Instance().HighestLevelUnlocked() <= 1;
}

// Leaves out z and the square root, as only the order of distances matters.
float DistanceSquared(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

void TutorialManager::OnEnable() {
    const Handle<TutorialManager> self = HandleOf(this);
    levelLoaded_ = LevelManager::OnLevelLoaded().Subscribe([self] {
        if (TutorialManager* manager = self.get()) {
            manager->CheckNewTarget();
        }
    });
    startPlay_ = LevelManager::OnStartPlay().Subscribe([self] {
        if (TutorialManager* manager = self.get()) {
            manager->DisableTutorial();
        }
    });
}

void TutorialManager::OnDisable() {
    levelLoaded_.Reset();
    startPlay_.Reset();
}

void TutorialManager::CheckNewTarget() {
    if (OnFirstLevel()) {
        // A level loaded again drops the earlier wait, so two routines never fill `items` at once.
        waiting_.Stop();
        waiting_ = StartRoutine(WaitForCombine());
    }
}

Routine TutorialManager::WaitForCombine() {
    // A missing AI counts as not ready, which is why the wait tests the pointer before the move.
    co_await WaitUntil([] {
        const AI* ai = AI::THIS();
        return ai && !ai->GetCombine().empty();
    });
    items = AI::THIS()->GetCombine();
    // The sort below dereferences handles unchecked, so dead ones have to go first.
    std::erase_if(items, [](const Handle<Item>& item) { return !item.get(); });
    if (items.empty()) {
        co_return;
    }
    // Copied before sorting, since the sort moves the handles about.
    const Vec3 first = items.front().get()->transform().position();
    std::stable_sort(items.begin(), items.end(), [first](const auto& a, const auto& b) {
        return DistanceSquared(a.get()->transform().position(), first) <
               DistanceSquared(b.get()->transform().position(), first);
    });
    ShowStarsTutorial();
}

void TutorialManager::ShowStarsTutorial() {
    if (GameObject* overlay = tutorial.get()) {
        overlay->SetActive(true);
    }
    ChangeLayerNum(liftedSquareOrder, liftedPieceOrder);
}

void TutorialManager::DisableTutorial() {
    if (!OnFirstLevel()) {
        return;
    }
    // A touch before the move was found ends the tutorial as well.
    waiting_.Stop();
    // If no move was found yet, `items` is empty and this does nothing.
    ChangeLayerNum(squareOrder, pieceOrder);
    if (GameObject* overlay = tutorial.get()) {
        overlay->SetActive(false);
    }
}

void TutorialManager::ChangeLayerNum(int squares, int pieces) {
    for (const Handle<Item>& handle : items) {
        Item* item = handle.get();
        if (!item) {
            continue;
        }
        if (SpriteRenderer* piece = item->sprRenderer.get()) {
            piece->sortingOrder = pieces;
        }
        if (Square* square = item->square.get()) {
            if (auto* renderer = square->gameObject().GetComponent<SpriteRenderer>()) {
                renderer->sortingOrder = squares;
            }
        }
    }
}

}  // namespace lantaro
