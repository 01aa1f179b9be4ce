#pragma once

#include <string>

namespace lantaro {

// The background music by clip name.
class MusicBase {
  public:
    static MusicBase& Instance();

    std::string MusicMatch3 = "MusicMatch3";
    std::string MusicLevelCompleted = "MusicLevelCompleted";
    bool musicOn = true;

    // Switches to a clip; the cross-fade over `fadeSeconds` comes with the music player.
    void PlayMusic(const std::string& clip, bool loop, float fadeSeconds);
};

}  // namespace lantaro
