#pragma once

#include "platform/Component.h"

namespace lantaro {

// With reduced motion a board effect's picture fades out within the first half of its
// animation. The animation keeps its length, so what it sets off happens at the same moments.
class ShortFlash : public Component {
  protected:
    void LateUpdate() override;
};

}  // namespace lantaro
