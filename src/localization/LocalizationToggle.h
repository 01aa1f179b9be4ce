#pragma once

#include <vector>

#include "localization/LanguageListener.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class LocalizedButton;

// Marks the current language's button among the language buttons under it, after every
// language switch.
class LocalizationToggle : public Component {
  public:
    std::vector<Handle<LocalizedButton>> localizedButtons;

    void UpdateToggles();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    LanguageListener listener_;
};

}  // namespace lantaro
