/*
 * Writes the gem count into a text label when enabled, then rewrites it on each change event until
 * disabled.
 */
#include "progress/GemCount.h"

#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "progress/InitScript.h"

namespace lantaro {

void GemCount::OnEnable() {
    if (!txt) {
        if (TextLabel* own = gameObject().GetComponent<TextLabel>()) {
            txt = own->HandleOf(own);
        }
    }
    Show(InitScript::Instance().Gems());
    gemsChanged_ = InitScript::GemCountChangeEvent().Subscribe([this](int gems) { Show(gems); });
}

void GemCount::OnDisable() {
    // Dropping the token ends the subscription, so the captured this is not called while disabled.
    gemsChanged_.Reset();
}

void GemCount::Show(int gems) {
    if (TextLabel* label = txt.get()) {
        label->text = std::to_string(gems);
    }
}

}  // namespace lantaro
