#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace lantaro {

class Log;

// The game's fonts through fontconfig: DejaVu Sans Bold for Latin text, WenQuanYi Micro Hei
// for what it lacks (Chinese), chosen character by character. Fonts are opened per pixel size.
class FontBook {
  public:
    explicit FontBook(Log& log);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The text at pixelSize as a straight-alpha ARGB8888 surface, with an outline of
    // outlinePixels in the outline colour when that is above 0; null for an empty text or when
    // no font could be found. The caller frees the surface.
    SDL_Surface* Render(std::string_view utf8, int pixelSize, SDL_Color fill, SDL_Color outline,
                        int outlinePixels);

  private:
    struct Face {
        std::string file;
        int index = 0;
    };
    struct Run {
        std::size_t face;
        std::string text;
    };

    TTF_Font* Font(std::size_t face, int pixelSize, int outline);
    std::vector<Run> SplitByFace(std::string_view utf8, int pixelSize);

    Log& log_;
    bool ready_ = false;
    std::vector<Face> faces_;  // primary first, then fallbacks
    std::map<std::tuple<std::size_t, int, int>, TTF_Font*> fonts_;
};

}  // namespace lantaro
