#pragma once

#include "platform/Component.h"

namespace lantaro {

// Keeps its object at the centre of the view, so what it holds moves with the camera.
class ViewAnchor : public Component {
  protected:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace lantaro
