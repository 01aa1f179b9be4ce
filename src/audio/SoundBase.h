#pragma once

#include <string>

namespace lantaro {

// The game's sound effects by clip name, and the sound on/off setting.
class SoundBase {
  public:
    static SoundBase& Instance();

    std::string BlockDestroy = "BlockDestroy";
    bool soundOn = true;

    void PlayOneShot(const std::string& clip);
};

}  // namespace lantaro
