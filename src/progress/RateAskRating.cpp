/*
 * Opens the configured rating page or dismisses the request, closing the popup either way.
 */
#include "progress/RateAskRating.h"

#include "audio/SoundBase.h"
#include "platform/ApplicationServices.h"
#include "platform/World.h"
#include "progress/ClosePopup.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/MenuConfig.h"

namespace lantaro {

void RateAskRating::ButtonGiveRatingClicked() {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    // The flag is set and marked as changed before the page is opened, whatever comes of it there;
    // CloseUI leaves it untouched.
    saved.IsRated = true;
    saved.MarkChanged();
    ApplicationServices::Of(world()).OpenURL(world(), MenuConfig::Of(world()).RateURL);
    ClosePopup(gameObject());
}

void RateAskRating::CloseUI() {
    SoundBase& sound = SoundBase::Instance();
    sound.PlayOneShot(sound.UIClose);
    ClosePopup(gameObject());
}

}  // namespace lantaro
