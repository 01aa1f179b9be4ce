/*
 * Writes the text of its id into the label on the same object whenever the listener calls, from
 * OnEnable until OnDisable. A missing label is logged once per enabling; UpdateText then does
 * nothing, as it also does while there is no manager.
 */
#include "localization/LocalizedText.h"

#include "localization/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace lantaro {

void LocalizedText::OnEnable() {
    if (!gameObject().GetComponent<TextLabel>()) {
        world().log().Error("Text component missing on " + gameObject().name() +
                            ". A text component is needed for LocalizedText to work.");
    }
    listener_.Listen(*this, [this] { UpdateText(); });
}

void LocalizedText::OnDisable() {
    listener_.Stop();
}

void LocalizedText::UpdateText() {
    TextLabel* label = gameObject().GetComponent<TextLabel>();
    LocalizationManager* manager = LocalizationManager::instance();
    if (label && manager) {
        label->text = manager->GetLocalizedText(localizedTextKey);
    }
}

}  // namespace lantaro
