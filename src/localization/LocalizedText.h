#pragma once

#include <string>

#include "localization/LanguageListener.h"
#include "platform/Component.h"

namespace lantaro {

// Shows one text id in the current language on the TextLabel of its own object, replacing the
// whole text at every language switch.
class LocalizedText : public Component {
  public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : localizedTextKey(std::move(key)) {}

    std::string localizedTextKey;

    void UpdateText();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    LanguageListener listener_;
};

}  // namespace lantaro
