#include "level/LimitTime.h"

#include <cstdio>

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "platform/Animation.h"
#include "platform/TextLabel.h"

namespace lantaro {

void LimitTime::OnEnable() {
    alert = false;
    if (TextLabel* label = txt.get()) {
        label->color = limitColorNormal;
        label->text.clear();
    }
    subscription_ =
        LevelManager::LimitChangeEvent().Subscribe([this](int limit) { LimitChangeHandle(limit); });
}

void LimitTime::OnDisable() {
    subscription_.Reset();
}

void LimitTime::LimitChangeHandle(int limit) {
    minutes = limit / 60;
    seconds = limit - 60 * minutes;
    TextLabel* label = txt.get();
    Animation* animation = animComponent.get();
    if (label) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
        label->text = text;
    }
    const LevelManager* manager = LevelManager::THIS();
    const bool playing = manager && manager->gameStatus() == GameState::Playing;
    if (limit > 10 || !playing) {
        if (label) {
            label->color = limitColorNormal;
        }
        alert = false;
        if (animation) {
            animation->Play("LimitTextIdle");
        }
        return;
    }
    if (label) {
        label->color = limitColorAlert;
    }
    alert = true;
    if (limit == 10) {
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().AlertTime);
    }
    if (animation) {
        animation->Play("LimitTextWarning");
    }
}

}  // namespace lantaro
