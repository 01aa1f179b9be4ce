#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PixelImage.h"

namespace lantaro {

class World;

// Pictures that arrive while the game runs (a player's own, friends' downloads), by the names
// sprites use. A name stands for one picture for good: new pixels come under a new name, so a
// backend's cache of drawn sprites never shows an old one. One per world.
class PictureAlbum {
  public:
    static constexpr std::string_view kPrefix = "album:";

    static PictureAlbum& Of(World& world);

    // Keeps the pixels under a name made of `key` (letters, digits, '_', '-', '.'); the name.
    std::string Put(std::string_view key, PixelImage image);
    bool Has(std::string_view name) const { return pictures_.contains(name); }
    // The pixels of a name; none when there is no such picture.
    const PixelImage* Find(std::string_view name) const;

  private:
    std::map<std::string, PixelImage, std::less<>> pictures_;
};

}  // namespace lantaro
