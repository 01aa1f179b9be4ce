#pragma once

#include "localization/LanguageKeys.h"
#include "localization/LanguageListener.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class Button;
class GameObject;
class TextLabel;

// One button of the language popup: it shows its language's own name, switches the game to
// that language when pressed, and carries the tick that marks the current language.
class LocalizedButton : public Component {
  public:
    LanguageKeys language = LanguageKeys::NONE;
    Handle<GameObject> tick;

    // The colours of the marked button's picture and of the others.
    static constexpr Color kActiveColor{1, 1, 1, 1};
    static constexpr Color kInactiveColor{0.2832413f, 0.5879192f, 0.6320754f, 1};

    void UpdateText();
    // The press: the click, then the manager switches (nothing when it is this language).
    void SetLanguage();
    // Marks it (tick shown, white picture) or unmarks it.
    void SetActive(bool toggle);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    TextLabel* ButtonText() const;

    LanguageListener listener_;
    Subscription press_;
};

}  // namespace lantaro
