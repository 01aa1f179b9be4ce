/*
 * Splits the remaining seconds into minutes and seconds, so 75 shows as "01:15", then picks the
 * look. Outside play the label stays calm even at ten seconds or fewer.
 */
#include "level/LimitTime.h"

#include <cstdio>

#include "audio/SoundBase.h"
#include "level/LevelManager.h"

namespace lantaro {

void LimitTime::LimitChangeHandle(int limit) {
    minutes = limit / 60;
    seconds = limit - 60 * minutes;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    ShowText(text);
    const LevelManager* manager = LevelManager::THIS();
    if (limit > 10 || !manager || manager->gameStatus() != GameState::Playing) {
        Calm();
        return;
    }
    if (limit == 10) {
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().AlertTime);
    }
    Warn();
}

}  // namespace lantaro
