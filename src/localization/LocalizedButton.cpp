/*
 * Names its language on a label below it and asks the manager for that language when pressed. The
 * listener and the press subscription both live from OnEnable to OnDisable, so a disabled button
 * neither refreshes its text nor reacts to presses.
 */
#include "localization/LocalizedButton.h"

#include "audio/SoundBase.h"
#include "localization/LocalizationManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace lantaro {

// The first label in child order wins; a label on the button's own object is not searched for.
// Null when no child holds one.
TextLabel* LocalizedButton::ButtonText() const {
    for (const GameObject* child : gameObject().children()) {
        if (TextLabel* label = child->GetComponentInChildren<TextLabel>()) {
            return label;
        }
    }
    return nullptr;
}

void LocalizedButton::Start() {
    if (language == LanguageKeys::NONE) {
        world().log().Error("Localization language not set on button.");
    }
}

void LocalizedButton::OnEnable() {
    if (!ButtonText()) {
        world().log().Error("Button text component not found, please assign it manually.");
    }
    listener_.Listen(*this, [this] { UpdateText(); });
    if (Button* button = gameObject().GetComponent<Button>()) {
        // The press plays its own click, so it is heard once.
        button->clickSound = false;
        press_ = button->onClick.Subscribe([this] { SetLanguage(); });
    }
}

void LocalizedButton::OnDisable() {
    press_.Reset();
    listener_.Stop();
}

void LocalizedButton::UpdateText() {
    // Without a label or a manager the old text stays as it is.
    if (TextLabel* label = ButtonText(); label && LocalizationManager::instance()) {
        label->text = LocalizationManager::instance()->GetLanguageText(language);
    }
}

void LocalizedButton::SetLanguage() {
    // The click plays before the manager is looked up, so a press is heard even when no language
    // can be switched.
    SoundBase& sound = SoundBase::Instance();
    sound.PlayOneShot(sound.ButtonClick);
    LocalizationManager* manager = LocalizationManager::instance();
    if (!manager) {
        world().log().Error("Localization Manager not found.");
        return;
    }
    manager->SetLanguage(language);
}

// The tick is optional and is switched first, so it still shows the right state when a missing
// picture ends the method with an error.
void LocalizedButton::SetActive(bool toggle) {
    if (GameObject* mark = tick.get()) {
        mark->SetActive(toggle);
    }
    Image* image = gameObject().GetComponent<Image>();
    if (!image) {
        world().log().Error("Image component missing");
        return;
    }
    image->color = toggle ? kActiveColor : kInactiveColor;
}

}  // namespace lantaro
