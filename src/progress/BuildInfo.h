#pragma once

#include "platform/Component.h"

namespace lantaro {

// Writes the application's version, "v0.9.0", into the label of its object.
class BuildInfo : public Component {
  protected:
    void Start() override;
};

}  // namespace lantaro
