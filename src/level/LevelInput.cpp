/*
 * Turns each frame's key and pointer events into actions on the board. Update sends a press to
 * PointerPressed, feeds later events to the pressed piece as drag steps and ends a release in
 * PointerReleased. Between events the pressed and tapped pieces are kept as handles, which are
 * looked up and tested for null at each use.
 */
#include "level/LevelManager.h"
#include "level/Square.h"
#include "level/SwapSelection.h"
#include "match/Item.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

// Returns the first tagged piece whose touch box covers the point, or null; objects without an
// Item or a box are passed over.
Item* LevelManager::GetItemAt(Vec2 point) const {
    for (GameObject* object : world().scene().FindGameObjectsWithTag("Item")) {
        Item* piece = object->GetComponent<Item>();
        BoxCollider2D* box = piece ? piece->touchBox.get() : nullptr;
        if (box && box->OverlapPoint(point)) {
            return piece;
        }
    }
    return nullptr;
}

void LevelManager::Update() {
    const Screen& screen = world().screen();
    // Done before the events are read, since their positions become world points through the
    // camera.
    if (fittedScreen_ &&
        (screen.width != fittedScreen_->width || screen.height != fittedScreen_->height)) {
        FitCameraToScreen();
    }
    Input& input = world().input();
    // Stands before the Playing test so that the key also works in other states, where no pause
    // menu opens and the game is asked to quit.
    if (input.GetBackKeyDown() && !ShowPauseMenu()) {
        world().RequestQuit();
    }
    if (GameStatus != GameState::Playing) {
        return;
    }
    for (const Input::Event& event : input.pointerEvents()) {
        const Vec2 point = world().camera().ScreenToWorld(event.position);
        if (event.phase == Input::Phase::Press) {
            PointerPressed(point);
            continue;
        }
        // A release away from the press is a drag step too: the pointer got there.
        if (Item* pressed = pressedItem_.get()) {
            pressed->DragTo(point);
        }
        // Follows the last DragTo, so the tap test sees the piece after its final step.
        if (event.phase == Input::Phase::Release) {
            PointerReleased(point);
        }
    }
}

bool LevelManager::ShowPauseMenu() {
    if (GameStatus != GameState::Playing) {
        return false;
    }
    CanvasGlobal::Show(CanvasGlobal::Instance().UIMenuPause);
    return true;
}

SwapSelection* LevelManager::TapToSwap() const {
    if (!GamePlayerPrefsData::Instance().IsTapToSwapActive) {
        return nullptr;
    }
    return gameObject().GetComponent<SwapSelection>();
}

void LevelManager::PointerPressed(Vec2 point) {
    OnStartPlay().Raise();
    tappedItem_.Reset();
    Item* piece = GetItemAt(point);
    SwapSelection* selection = TapToSwap();
    // UseBoostOn stays last: it may act on the piece, so it must run only when there is one,
    // dragging is not blocked and some limit is left.
    if (!piece || dragBlocked || limit <= 0 || UseBoostOn(*piece)) {
        if (selection && !dragBlocked) {
            selection->Clear();
        }
        return;
    }
    const Square* square = piece->square.get();
    if (square && !square->IsSwappable()) {
        return;
    }
    // A press that already made the swap must not start a drag as well.
    if (selection && selection->SwapOnPress(*piece)) {
        return;
    }
    piece->SetDragThis(true);
    piece->mousePos = point;
    piece->deltaPos = {};
    pressedItem_ = piece->handle();
    if (selection) {
        tappedItem_ = piece->handle();
        // Recorded at the press because Tapped needs it at the release.
        tappedWasSelected_ = selection->selected() == piece;
    }
}

void LevelManager::PointerReleased(Vec2 point) {
    if (Item* piece = GetItemAt(point)) {
        piece->SetDragThis(false);
        piece->switchDirection = {};
    }
    Item* tapped = tappedItem_.get();
    SwapSelection* selection = TapToSwap();
    // The pointer never passed the drag threshold: a tap.
    if (selection && tapped && !dragBlocked &&
        tapped->deltaPos.xy().Length() <= Item::kDragThreshold) {
        selection->Tapped(*tapped, tappedWasSelected_);
    }
    tappedItem_.Reset();
}

}  // namespace lantaro
