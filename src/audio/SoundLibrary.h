#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace lantaro {

class Log;

// Where the game's clips come from: a file of the clip's name in the sounds folder (WAV or OGG)
// when there is one, else the synthesised clip. A file that is not a WAV or OGG stream is logged
// and passed over.
class SoundLibrary {
  public:
    SoundLibrary(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

    std::vector<std::uint8_t> Bytes(std::string_view clip) const;

  private:
    std::filesystem::path folder_;
    Log& log_;
};

}  // namespace lantaro
