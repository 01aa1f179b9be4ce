#pragma once

#include "level/LimitLabel.h"

namespace lantaro {

// The moves left. Turns to the alert colour and warns once when five or fewer remain.
class LimitMoves : public LimitLabel {
  public:
    void LimitChangeHandle(int limit) override;
};

}  // namespace lantaro
