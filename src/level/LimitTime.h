#pragma once

#include "level/LimitLabel.h"

namespace lantaro {

// The seconds left as "mm:ss". In play, ten seconds or fewer show in the alert colour with a
// warning on every change; the alert sound plays at ten.
class LimitTime : public LimitLabel {
  public:
    int minutes = 0;
    int seconds = 0;

    void LimitChangeHandle(int limit) override;
};

}  // namespace lantaro
