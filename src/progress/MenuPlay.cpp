/*
 * On enabling, plays the opening sound, notifies the level manager if there is one, then shows
 * stars by the open level's saved count.
 */
#include "progress/MenuPlay.h"

#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void MenuPlay::OnEnable() {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().UIOpen);
    if (LevelManager* level = LevelManager::THIS()) {
        level->MenuPlayEvent();
    }
    const GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    const int earned = saved.GetStarCount(saved.OpenLevel());
    // With 2 earned, 1 <= 2 and 2 <= 2 show two stars and 3 <= 2 hides the third.
    int star = 0;
    for (const Handle<GameObject>& shown : {Star1, Star2, Star3}) {
        if (GameObject* object = shown.get()) {
            object->SetActive(++star <= earned);
        }
    }
}

}  // namespace lantaro
