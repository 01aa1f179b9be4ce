#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "progress/BoostType.h"

namespace lantaro {

class Popup;

// The controller on each popup: it acts by the name of its popup's object when the popup
// opens, has opened and closes, and runs the popup's buttons. The target preview ("PrePlay")
// starts building the board and hides; the continue offer ("PreFailed") waits for the
// player's answer. Every price it charges comes from configuration, never from a label.
class AnimationManager : public Component {
  public:
    float openingSeconds = 0.5f;  // for a popup without a Popup (the banners)
    float starSeconds = 0.5f;     // between the stars of the level-complete popup

    // "MenuPlay" starts the level (a life spent once it has loaded), "MenuFailed" goes back,
    // "MenuPause" closes.
    void Play();
    // Closes the popup (with its closing, on a Popup) with what closing it means to the game.
    void CloseMenu();
    // The pause menu's exit: the level is lost, and the menu closes.
    void BackToMap();
    // The boost info popup, over this one.
    void ShowInfo();
    void BuyGems();
    // Opens the life shop, only while lives are below the cap.
    void BuyLifeShop();
    // Refills the lives for the life shop's price; refused while lives are full.
    void BuyLife();
    // Buys a boost pack; too few gems open the gem shop, a price or count of 0 or less is
    // refused.
    void BuyBoost(BoostType type, int price, int count);
    // The continue offer bought with gems, while the offer waits for the answer.
    void BuyFailed();
    // The continue offer's advert.
    void ShowAds();
    // The continue offer accepted: more moves or seconds, and play resumes; only while the
    // level is still in its offer.
    void GoOnFailed();
    // The continue offer declined: the level is lost.
    void GiveUp();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Open();
    Routine ShowStars(int stars);
    void Opening();
    void OnFinished();
    bool WaitsForThePlayer() const;
    // Whether the popup takes its buttons now: open, and not already acting on one.
    bool Answering() const;
    Popup* popup() const;

    Subscription opened_;
    Subscription back_;
};

}  // namespace lantaro
