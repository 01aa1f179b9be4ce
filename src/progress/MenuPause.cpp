/*
 * Copies the saved sound and music flags onto the two switches on enabling; a switch whose handle
 * is empty is skipped.
 */
#include "progress/MenuPause.h"

#include "platform/Toggle.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void MenuPause::OnEnable() {
    const GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    if (Toggle* sound = SoundToggle.get()) {
        sound->SetIsOn(saved.IsSoundActive, false);
    }
    if (Toggle* music = MusicToggle.get()) {
        music->SetIsOn(saved.IsMusicActive, false);
    }
}

}  // namespace lantaro
