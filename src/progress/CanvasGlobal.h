#pragma once

#include <vector>

#include "platform/Handle.h"

namespace lantaro {

class GameObject;

// The registry of the popups around a level. Showing a popup activates its object; what each
// popup shows and does is the popup's own component.
class CanvasGlobal {
  public:
    static CanvasGlobal& Instance();

    Handle<GameObject> UIMenuPlay;
    Handle<GameObject> UIMenuPause;
    Handle<GameObject> UIMenuComplete;
    Handle<GameObject> UIMenuFailed;
    Handle<GameObject> UIPreFailed;
    Handle<GameObject> UIBoostShop;
    Handle<GameObject> UILiveShop;
    Handle<GameObject> UIGemsShop;
    Handle<GameObject> UIReward;
    Handle<GameObject> rate;
    Handle<GameObject> UIBoostInfo;
    // Tells the player that no advert could be shown.
    Handle<GameObject> UINoVideo;
    // The menus around the game.
    Handle<GameObject> UISettings;
    Handle<GameObject> UILanguage;
    Handle<GameObject> UICredits;
    Handle<GameObject> UIRateAskRating;
    Handle<GameObject> UIRateAskFeedback;
    Handle<GameObject> UIFeedback;
    Handle<GameObject> UITutorial;
    // Hands out a map building's reward, doubled for a watched advert.
    Handle<GameObject> UIMapReward;
    // The player's own picture: a generated one to choose, or a file of their own.
    Handle<GameObject> UIPicture;

    // The popups in their drawing order, those the scene does not have left out.
    std::vector<GameObject*> Popups() const;

    // Opens the popup (with its opening, on a Popup); a popup the scene does not have is
    // skipped.
    static void Show(const Handle<GameObject>& popup);
};

}  // namespace lantaro
