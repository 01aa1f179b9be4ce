/*
 * Shows the moves left; going from 6 to 5 warns, 4 stays silent, and rising above 5 arms the
 * warning again through Calm().
 */
#include "level/LimitMoves.h"

#include <string>

#include "audio/SoundBase.h"

namespace lantaro {

void LimitMoves::LimitChangeHandle(int limit) {
    ShowText(std::to_string(limit));
    if (limit > 5) {
        Calm();
    } else if (!alert) {
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().AlertMoves);
        Warn();
    }
}

}  // namespace lantaro
