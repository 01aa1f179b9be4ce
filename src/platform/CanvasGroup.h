#pragma once

#include "platform/Component.h"

namespace lantaro {

// Fades every interface picture and text under its object together, as a popup does when it
// opens and closes.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
};

}  // namespace lantaro
