/*
 * Runs a rewarded-advert button and its countdown, while the count, the period and the reward come
 * from a derived shop through virtual methods. Enabling sets the button by the count and listens
 * for its press; Update then gives the derived class the chance to return the advert and redraws
 * the time left. Each handle is checked before use, so a shop lacking a label or an effect still
 * works.
 */
#include "progress/AdvertShop.h"

#include "audio/SoundBase.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progress/AnimationManager.h"
#include "progress/TimerText.h"

namespace lantaro {

void AdvertShop::OnEnable() {
    InitWatchAdsButton();
    if (Button* button = WatchAdsButton.get()) {
        // The handler holds a bare this, so OnDisable has to drop the subscription.
        pressed_ = button->onClick.Subscribe([this] { WatchAdsButtonPressed(); });
    }
}

void AdvertShop::OnDisable() {
    pressed_.Reset();
}

void AdvertShop::InitWatchAdsButton() {
    if (AdvertCounter() <= 0) {
        EnableWatchAdsButton();
    } else {
        DisableWatchAdsButton();
    }
}

void AdvertShop::EnableWatchAdsButton() {
    if (Button* button = WatchAdsButton.get()) {
        button->interactable = true;
    }
    if (Image* image = AdsImage.get()) {
        image->color = Color{1, 1, 1, 1};
    }
    if (GameObject* effect = ButtonEffect.get()) {
        effect->SetActive(true);
    }
}

void AdvertShop::DisableWatchAdsButton() {
    if (Button* button = WatchAdsButton.get()) {
        button->interactable = false;
    }
    if (Image* image = AdsImage.get()) {
        image->color = Color{1, 1, 1, 0.5f};
    }
    if (GameObject* effect = ButtonEffect.get()) {
        effect->SetActive(false);
    }
}

void AdvertShop::WatchAdsButtonPressed() {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().ButtonClick);
    // The shop closes at once; the reward popup says what the advert granted.
    if (AnimationManager* manager = gameObject().GetComponent<AnimationManager>()) {
        manager->CloseMenu();
    }
    InitScript::Instance().ShowRewardedAds(Reward());
}

void AdvertShop::Update() {
    if (AdvertCounter() > 0) {
        // CheckPeriod may bring the counter to 0. The timer is then written once more and cleared
        // by the second test in the same call, which reads the counter again.
        if (CheckPeriod()) {
            InitWatchAdsButton();
        }
        UpdateTimerDisplay();
    }
    // The flag starts out true, so a shop opened with no advert taken clears whatever text its
    // label came with.
    if (AdvertCounter() <= 0 && isTimerDisplayed) {
        DisableTimerDisplay();
    }
}

void AdvertShop::UpdateTimerDisplay() {
    isTimerDisplayed = true;
    if (TextLabel* label = timerText.get()) {
        label->text = TimerText(TimeLeft(), TimerWithHours());
        label->SetEnabled(true);
    }
}

void AdvertShop::DisableTimerDisplay() {
    isTimerDisplayed = false;
    if (TextLabel* label = timerText.get()) {
        label->text.clear();
    }
}

}  // namespace lantaro
