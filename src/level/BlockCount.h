#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class TextLabel;

// The block layers still to break.
class BlockCount : public Component {
  public:
    Handle<TextLabel> txt;  // the label on this object when not set

    void BlockCountChangeHandle(int count);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription subscription_;
};

}  // namespace lantaro
