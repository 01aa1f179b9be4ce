#pragma once

#include <string>

#include "localization/LanguageListener.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class TextLabel;

// "Best score 1800": the saved best score of the open level in the current language, raised
// live while the score being made is higher.
class BestScore : public Component {
  public:
    Handle<TextLabel> textComponent;  // the label on this object when not set
    std::string stringBestScore = "Best score";
    int bestScore = 0;

    void UpdateTextString();
    void UpdateBestScoreText();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    LanguageListener language_;
    Subscription score_;
};

}  // namespace lantaro
