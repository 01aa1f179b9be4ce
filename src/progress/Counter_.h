#pragma once

#include <string>

#include "platform/Component.h"

namespace lantaro {

// A label on the popups that shows a value of the open level, chosen by its object's name:
// "TargetScore" the first star's score, "LevelShort" the level's number, "LevelFull" the word
// and the number, "TargetDescription1" what the level asks for.
class Counter_ : public Component {
  public:
    // The language tables come with the localization; until then the English word.
    static inline std::string stringLevelFull = "Level";

    void UpdateText();

  protected:
    void OnEnable() override;
};

}  // namespace lantaro
