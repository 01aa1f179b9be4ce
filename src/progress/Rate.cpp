/*
 * Plays the opening sound when enabled; either answer then shows the popup that follows it before
 * closing this one, so each choice leads straight on.
 */
#include "progress/Rate.h"

#include "audio/SoundBase.h"
#include "progress/CanvasGlobal.h"
#include "progress/ClosePopup.h"

namespace lantaro {

void Rate::OnEnable() {
    SoundBase& sound = SoundBase::Instance();
    sound.PlayOneShot(sound.UIOpen);
}

void Rate::ShowAskRatingUI() {
    CanvasGlobal::Show(CanvasGlobal::Instance().UIRateAskRating);
    ClosePopup(gameObject());
}

void Rate::ShowAskFeedbackUI() {
    CanvasGlobal::Show(CanvasGlobal::Instance().UIRateAskFeedback);
    ClosePopup(gameObject());
}

}  // namespace lantaro
