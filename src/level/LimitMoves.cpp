#include "level/LimitMoves.h"

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "platform/Animation.h"
#include "platform/TextLabel.h"

namespace lantaro {

void LimitMoves::OnEnable() {
    alert = false;
    if (TextLabel* label = txt.get()) {
        label->color = limitColorNormal;
        label->text.clear();
    }
    subscription_ =
        LevelManager::LimitChangeEvent().Subscribe([this](int limit) { LimitChangeHandle(limit); });
}

void LimitMoves::OnDisable() {
    subscription_.Reset();
}

void LimitMoves::LimitChangeHandle(int limit) {
    TextLabel* label = txt.get();
    Animation* animation = animComponent.get();
    if (label) {
        label->text = std::to_string(limit);
    }
    if (limit > 5) {
        if (label) {
            label->color = limitColorNormal;
        }
        alert = false;
        if (animation) {
            animation->Play("LimitTextIdle");
        }
    } else if (!alert) {
        if (label) {
            label->color = limitColorAlert;
        }
        alert = true;
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().AlertMoves);
        if (animation) {
            animation->Play("LimitTextWarning");
        }
    }
}

}  // namespace lantaro
