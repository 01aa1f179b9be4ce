#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace lantaro {

// Presses the named buttons in turn, each once it is pressable and the one before has had
// half a second to answer, in whichever scene is active (screenshots of popups). A name
// "type:TEXT" types TEXT into the text field that has the focus instead, and "BackKey"
// presses the back key once a popup is open, to close what has no Close button.
class ScriptedTaps : public Component {
  public:
    static constexpr std::string_view kBackKey = "BackKey";

    explicit ScriptedTaps(std::vector<std::string> names) : names_(std::move(names)) {}

  protected:
    void Start() override;

  private:
    Routine Tap();

    std::vector<std::string> names_;
};

}  // namespace lantaro
