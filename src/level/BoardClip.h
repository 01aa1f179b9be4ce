#pragma once

#include "platform/BlockPool.h"
#include "platform/Component.h"

namespace lantaro {

// Keeps the picture of its object inside the board's mask: a piece's within its column, an
// effect's within the frame and below each column's top.
class BoardClip : public Component, public Pooled<BoardClip> {
  public:
    bool toColumn = false;

  protected:
    void OnCreate() override;
    void LateUpdate() override;
};

}  // namespace lantaro
