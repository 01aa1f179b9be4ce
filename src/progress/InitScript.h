#pragma once

#include <vector>

#include "level/GameState.h"

namespace lantaro {

// The player economy's hooks that the level controller calls: the interstitial-advert schedule
// by game state and the rating request.
class InitScript {
  public:
    static InitScript& Instance();

    // One row of the interstitial schedule: every `everyLevel`-th entry into `gameEvent`
    // shows an advert; 0 never does.
    struct AdEvent {
        GameState gameEvent;
        int everyLevel = 0;
        int calls = 0;
    };
    std::vector<AdEvent> adsEvents;
    int interstitialsShown = 0;

    void CheckAdsEvents(GameState state);
    // Opens the rating popup.
    void ShowRate();
};

}  // namespace lantaro
