/*
 * Keeps pictures in a per-world map under prefixed names and lends them out by pointer.
 */
#include "platform/PictureAlbum.h"

#include "platform/World.h"

namespace lantaro {

PictureAlbum& PictureAlbum::Of(World& world) {
    return world.statics().Get<PictureAlbum>();
}

std::string PictureAlbum::Put(std::string_view key, PixelImage image) {
    std::string name = std::string(kPrefix) + std::string(key);
    // A repeated key overwrites the old pixels, so a caller with new pixels must pass a new key.
    pictures_.insert_or_assign(name, std::move(image));
    return name;
}

const PixelImage* PictureAlbum::Find(std::string_view name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

}  // namespace lantaro
