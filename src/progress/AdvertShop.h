#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "progress/InitScript.h"

namespace lantaro {

class Button;
class GameObject;
class Image;
class TextLabel;

// What the life shop and the gem shop share: a rewarded-advert button usable once per period,
// and the time left until it comes back, checked every frame while the shop is open.
class AdvertShop : public Component {
  public:
    Handle<Button> WatchAdsButton;
    Handle<Image> AdsImage;
    Handle<GameObject> ButtonEffect;
    Handle<TextLabel> timerText;
    bool isTimerDisplayed = true;

    // Usable when no advert was taken in the running period.
    void InitWatchAdsButton();
    void EnableWatchAdsButton();
    void DisableWatchAdsButton();
    // Asks for the shop's rewarded advert.
    void WatchAdsButtonPressed();
    void UpdateTimerDisplay();
    void DisableTimerDisplay();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Adverts taken in the running period.
    virtual int AdvertCounter() const = 0;
    // Gives the advert back when its period is over; true when the counter changed.
    virtual bool CheckPeriod() = 0;
    virtual float TimeLeft() = 0;
    virtual bool TimerWithHours() const = 0;
    virtual RewardedAdsType Reward() const = 0;

  private:
    Subscription pressed_;
};

}  // namespace lantaro
