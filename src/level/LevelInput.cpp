#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"

namespace lantaro {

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
    if (fittedScreen_ &&
        (screen.width != fittedScreen_->width || screen.height != fittedScreen_->height)) {
        FitCameraToScreen();
    }
    Input& input = world().input();
    if (input.GetBackKeyDown()) {
        if (GameStatus == GameState::Playing) {
            CanvasGlobal::Show(CanvasGlobal::Instance().UIMenuPause);
        } else {
            world().RequestQuit();
        }
    }
    if (GameStatus != GameState::Playing) {
        return;
    }
    const Vec2 point = world().camera().ScreenToWorld(input.mousePosition());
    if (input.GetMouseButtonDown()) {
        OnStartPlay().Raise();
        Item* piece = GetItemAt(point);
        if (!piece || dragBlocked || limit <= 0) {
            return;
        }
        const Square* square = piece->square.get();
        if (square && !square->IsSwappable()) {
            return;
        }
        piece->SetDragThis(true);
        piece->mousePos = piece->GetMousePosition();
        piece->deltaPos = {};
    } else if (input.GetMouseButtonUp()) {
        if (Item* piece = GetItemAt(point)) {
            piece->SetDragThis(false);
            piece->switchDirection = {};
        }
    }
}

}  // namespace lantaro
