/*
 * Leads the player to the feedback form or simply closes. Both buttons play a sound and end by
 * closing the popup.
 */
#include "progress/RateAskFeedback.h"

#include "audio/SoundBase.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/ClosePopup.h"
#include "progress/FeedbackForm.h"

namespace lantaro {

void RateAskFeedback::ButtonGiveFeedbackClicked() {
    SoundBase& sound = SoundBase::Instance();
    sound.PlayOneShot(sound.UIOpen);
    // If there is no form, this is logged and the popup still closes, so the player is not left
    // stuck.
    if (FeedbackForm* form = FeedbackForm::Instance().get()) {
        form->Show();
    } else {
        world().log().Error("Feedbackform instance is null.");
    }
    ClosePopup(gameObject());
}

void RateAskFeedback::CloseUI() {
    SoundBase& sound = SoundBase::Instance();
    sound.PlayOneShot(sound.UIClose);
    ClosePopup(gameObject());
}

}  // namespace lantaro
