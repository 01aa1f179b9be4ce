#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Item;
class SpriteRenderer;

// Tap-to-swap: the piece a tap has chosen, marked by a ring. A press on a neighbour of it swaps
// the two as a drag would; a tap on it again lets it go, a tap on another piece chooses that
// one. The choice is dropped as soon as the board is busy or the piece leaves its square.
class SwapSelection : public Component {
  public:
    Item* selected() const;
    // A press on `piece`: swaps the chosen piece with it when they are neighbours and returns
    // true; otherwise nothing.
    bool SwapOnPress(Item& piece);
    // A press on `piece` that ended without a drag; `wasSelected` tells whether it was the
    // chosen piece when pressed.
    void Tapped(Item& piece, bool wasSelected);
    void Clear();

  protected:
    void OnCreate() override;
    void LateUpdate() override;
    // Nothing chosen: nothing to follow or to clear.
    bool Idle() const override;

  private:
    Handle<Item> selected_;
    Handle<SpriteRenderer> ring_;
};

}  // namespace lantaro
