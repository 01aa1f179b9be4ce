#pragma once

#include <string>
#include <vector>

namespace lantaro {

// The game's sound effects by clip name, and the sound on/off setting.
class SoundBase {
  public:
    static SoundBase& Instance();

    std::string BlockDestroy = "BlockDestroy";
    std::vector<std::string> ItemDrop{"ItemDrop1", "ItemDrop2", "ItemDrop3"};
    std::vector<std::string> ItemMatch{"ItemMatch1", "ItemMatch2", "ItemMatch3"};
    std::string ItemWrongMatch = "ItemWrongMatch";
    std::string BoosterAppear = "BoosterAppear";
    std::string AlertMoves = "AlertMoves";
    std::string AlertTime = "AlertTime";
    std::string BannerNoMoreMatches = "BannerNoMoreMatches";
    std::string BannerLevelFailed = "BannerLevelFailed";
    std::string Gratz1 = "Gratz1";
    std::vector<std::string> Stars{"Star1", "Star2", "Star3"};
    std::string BoosterStripesUsed = "BoosterStripesUsed";
    std::string BoosterBombUsed = "BoosterBombUsed";
    std::string BoosterKnitballUsed = "BoosterKnitballUsed";
    bool soundOn = true;

    void PlayOneShot(const std::string& clip);
};

}  // namespace lantaro
