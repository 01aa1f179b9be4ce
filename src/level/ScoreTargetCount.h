#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class TextLabel;

// The score a score level asks for (its first star), shown when the goal display opens.
class ScoreTargetCount : public Component {
  public:
    Handle<TextLabel> txt;

  protected:
    void OnEnable() override;
};

}  // namespace lantaro
