#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <cairo.h>

#include "platform/PictureSource.h"

namespace lantaro {

class Log;
class PictureAlbum;

// The game's pictures by the names sprites use, drawn with Cairo at any pixel size. A PNG of
// the same name in the override folder (data/Art) replaces a drawn picture; a PNG that cannot be
// read is logged and the drawn picture is used.
class ArtBook final : public PictureSource {
  public:
    ArtBook(std::filesystem::path overrides, Log& log);

    // Also draws the pictures of an album (one unit square), which must outlive the book.
    void ShowAlbum(const PictureAlbum& album) { album_ = &album; }

    std::optional<Vec2> WorldSize(std::string_view name) const override;
    PixelImage Draw(std::string_view name, int width, int height) const override;

  private:
    struct Entry {
        Vec2 size;  // world units
        std::function<void(cairo_t*)> paint;
    };
    void AddMapPictures();
    void Add(std::string name, Vec2 size, std::function<void(cairo_t*)> paint);

    std::filesystem::path overrides_;
    Log& log_;
    const PictureAlbum* album_ = nullptr;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace lantaro
