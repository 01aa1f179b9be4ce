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
    std::string BoosterStripesUsed = "BoosterStripesUsed";
    std::string BoosterBombUsed = "BoosterBombUsed";
    std::string BoosterKnitballUsed = "BoosterKnitballUsed";
    std::string Star1 = "Star1";
    bool soundOn = true;

    void PlayOneShot(const std::string& clip);
};

}  // namespace lantaro
