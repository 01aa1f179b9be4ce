#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// A broken block layer flying off the board: pushed once, then falling and spinning until it is
// destroyed. Presentation only; nothing in the game's rules reads it.
class FlyingLayer : public Component {
  public:
    // The push is a force in the layer's own frame, acting for one physics step on a unit mass.
    explicit FlyingLayer(Vec2 force);

  protected:
    void FixedUpdate() override;

  private:
    Vec2 velocity_;
};

}  // namespace lantaro
