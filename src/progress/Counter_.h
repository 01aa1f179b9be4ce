#pragma once

#include <string>

#include "localization/LanguageListener.h"
#include "platform/Component.h"

namespace lantaro {

// A label on the popups that shows a value of the open level, chosen by its object's name:
// "TargetScore" the first star's score, "LevelShort" the level's number, "LevelFull" the word
// and the number, "TargetDescription1" what the level asks for; the words follow the language.
class Counter_ : public Component {
  public:
    // The word before the level's number, from the language table once there is one.
    static inline std::string stringLevelFull = "Level";

    void UpdateText();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    LanguageListener language_;
};

}  // namespace lantaro
