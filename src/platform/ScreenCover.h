#pragma once

#include "platform/Component.h"

namespace lantaro {

// Keeps the picture of its object (an Image) as large as the whole screen, in canvas units:
// the canvas keeps its reference shape, so on a wider or taller screen a picture of the
// reference size would leave bands uncovered beside or above it.
class ScreenCover : public Component {
  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Cover();
};

}  // namespace lantaro
