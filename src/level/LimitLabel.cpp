/*
 * Ties a limit label to the manager's limit event while it is enabled, and switches it between its
 * calm and alert looks. The alert flag records which look was set last, so derived labels can tell
 * whether they have already warned.
 */
#include "level/LimitLabel.h"

#include "level/LevelManager.h"
#include "platform/Animation.h"
#include "platform/TextLabel.h"

namespace lantaro {

void LimitLabel::OnEnable() {
    // Starting calm lets a label that is enabled again give its warning anew.
    alert = false;
    if (TextLabel* label = txt.get()) {
        label->color = limitColorNormal;
        label->text.clear();
    }
    subscription_ =
        LevelManager::LimitChangeEvent().Subscribe([this](int limit) { LimitChangeHandle(limit); });
}

void LimitLabel::OnDisable() {
    subscription_.Reset();
}

void LimitLabel::ShowText(std::string text) {
    if (TextLabel* label = txt.get()) {
        label->text = std::move(text);
    }
}

void LimitLabel::Calm() {
    if (TextLabel* label = txt.get()) {
        label->color = limitColorNormal;
    }
    alert = false;
    if (Animation* animation = animComponent.get()) {
        animation->Play("LimitTextIdle");
    }
}

void LimitLabel::Warn() {
    if (TextLabel* label = txt.get()) {
        label->color = limitColorAlert;
    }
    alert = true;
    if (Animation* animation = animComponent.get()) {
        animation->Play("LimitTextWarning");
    }
}

}  // namespace lantaro
