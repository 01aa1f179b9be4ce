#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class AudioSource;

// The game's sound effects by clip name: any number overlap. It obeys the player's sound
// setting. One per world.
class SoundBase final : public Component {
  public:
    static SoundBase& Instance();

    std::string ButtonClick = "ButtonClick";
    std::string ButtonSpendGems = "ButtonSpendGems";
    std::string UIOpen = "UIOpen";
    std::string UIClose = "UIClose";
    std::string BannerNoMoreMatches = "BannerNoMoreMatches";
    std::string BannerLevelFailed = "BannerLevelFailed";
    std::string Star1 = "Star1";
    std::string Star2 = "Star2";
    std::string Star3 = "Star3";
    std::string Gratz1 = "Gratz1";
    // A landing piece picks any; a map node shown in a reveal uses 0, a map node opening 1.
    std::vector<std::string> ItemDrop{"ItemDrop1", "ItemDrop2", "ItemDrop3"};
    std::vector<std::string> ItemMatch{"ItemMatch1", "ItemMatch2", "ItemMatch3"};
    std::string ItemWrongMatch = "ItemWrongMatch";
    std::string BlockDestroy = "BlockDestroy";
    std::string AlertMoves = "AlertMoves";
    std::string AlertTime = "AlertTime";
    std::string BoosterAppear = "BoosterAppear";
    std::string BoosterHammerUsed = "BoosterHammerUsed";
    std::string BoosterWandUsed = "BoosterWandUsed";
    std::string BoosterMovesUsed = "BoosterMovesUsed";
    std::string BoosterTimeUsed = "BoosterTimeUsed";
    std::string BoosterHandUsed = "BoosterHandUsed";
    std::string BoosterStripesUsed = "BoosterStripesUsed";
    std::string BoosterKnitballUsed = "BoosterKnitballUsed";
    std::string BoosterBombUsed = "BoosterBombUsed";
    std::string OctopusSwim = "OctopusSwim";

    // The player on this object, found (or added) on first use.
    AudioSource& Source();

    // Plays the effect once over whatever sounds, when sound is on.
    void PlayOneShot(const std::string& audioClip);
    // Effects already sounding play to their end either way.
    void SetSoundActive(bool soundToggle);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Handle<AudioSource> source_;
    Subscription focus_;
    Subscription quit_;
};

}  // namespace lantaro
