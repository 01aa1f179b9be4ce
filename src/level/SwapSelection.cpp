/*
 * Holds the tapped piece through a handle and swaps it when a neighbour is pressed. Tapped and
 * SwapOnPress change only the choice, while LateUpdate shows and places the ring, or clears a
 * choice that no longer holds.
 */
#include "level/SwapSelection.h"

#include <cstdlib>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr int kRingOrder = 6;  // over the pieces, under the board's effects

// The distances must sum to 1: a diagonal gives 2 and the same square 0, so neither counts.
bool AreNeighbours(const Square& a, const Square& b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
}

}  // namespace

void SwapSelection::OnCreate() {
    GameObject& ring = world().scene().CreateObject("SelectionRing", &gameObject());
    auto& sprite = ring.AddComponent<SpriteRenderer>("selection", kRingOrder);
    sprite.visible = false;
    ring_ = sprite.HandleOf(&sprite);
}

Item* SwapSelection::selected() const {
    return selected_.get();
}

bool SwapSelection::SwapOnPress(Item& piece) {
    Item* chosen = selected_.get();
    const Square* from = chosen ? chosen->square.get() : nullptr;
    const Square* to = piece.square.get();
    if (!from || !to || chosen == &piece || !AreNeighbours(*from, *to)) {
        return false;
    }
    // The choice is cleared before the swap starts; `chosen` keeps the pointer for the call after
    // it.
    Clear();
    chosen->SwitchTowards(*to);
    return true;
}

void SwapSelection::Tapped(Item& piece, bool wasSelected) {
    if (wasSelected) {
        Clear();
    } else {
        // The ring is not touched here; the next LateUpdate moves it to the new piece.
        selected_ = piece.handle();
    }
}

void SwapSelection::Clear() {
    selected_.Reset();
    if (SpriteRenderer* ring = ring_.get()) {
        ring->visible = false;
    }
}

bool SwapSelection::Idle() const {
    return !selected_;
}

void SwapSelection::LateUpdate() {
    Item* chosen = selected_.get();
    if (!chosen) {
        return;
    }
    const LevelManager* manager = LevelManager::THIS();
    const Square* square = chosen->square.get();
    // Both links must agree: the piece names the square and the square names the piece.
    const bool stands = square && square->item.get() == chosen && !chosen->destroying;
    if (!stands || !manager || manager->DragBlocked() ||
        manager->gameStatus() != GameState::Playing) {
        Clear();
        return;
    }
    if (SpriteRenderer* ring = ring_.get()) {
        Transform& place = ring->transform();
        // The ring lies 0.3 below the square in z, where new pieces are created at 0.2.
        place.SetPosition(square->transform().position() - Vec3{0, 0, 0.3f});
        place.localScale = square->transform().lossyScale();
        ring->visible = true;
    }
}

}  // namespace lantaro
