/*
 * Finds the language buttons below its object each time it is enabled and, on the listener's
 * calls, marks the one whose language is current and unmarks the others.
 */
#include "localization/LocalizationToggle.h"

#include <functional>

#include "localization/LocalizationManager.h"
#include "localization/LocalizedButton.h"
#include "platform/GameObject.h"

namespace lantaro {

namespace {

// Walks the tree depth first, so buttons at any depth are found; the starting object itself is not
// looked at.
void CollectButtons(const GameObject& object, std::vector<Handle<LocalizedButton>>& found) {
    for (const GameObject* child : object.children()) {
        if (LocalizedButton* button = child->GetComponent<LocalizedButton>()) {
            found.push_back(button->HandleOf(button));
        }
        CollectButtons(*child, found);
    }
}

}  // namespace

void LocalizationToggle::OnEnable() {
    // Cleared first, or a second enabling would list the buttons twice. The list is filled before
    // Listen, so a call made while registering would already find it.
    localizedButtons.clear();
    CollectButtons(gameObject(), localizedButtons);
    listener_.Listen(*this, [this] { UpdateToggles(); });
}

void LocalizationToggle::OnDisable() {
    listener_.Stop();
}

void LocalizationToggle::UpdateToggles() {
    const LocalizationManager* manager = LocalizationManager::instance();
    for (const Handle<LocalizedButton>& handle : localizedButtons) {
        if (LocalizedButton* button = handle.get(); button && manager) {
            button->SetActive(button->language == manager->CurrentLanguage());
        }
    }
}

}  // namespace lantaro
