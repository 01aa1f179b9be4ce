#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/FontFiles.h"

namespace lantaro {

class Log;

// The game's fonts (FindGameFonts), chosen character by character; each is opened per pixel
// size.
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
    // The same for text of several lines: a line break starts a new line, and with wrapPixels
    // above 0 lines are broken at spaces (and beside Chinese signs, which need none) to fit
    // that width. The lines are aligned (0 left, 1 centre, 2 right) in a surface as wide as
    // the wrap width, or as the longest line without one.
    SDL_Surface* RenderLines(std::string_view utf8, int pixelSize, SDL_Color fill,
                             SDL_Color outline, int outlinePixels, int wrapPixels, int align);
    // The width of one line of text at pixelSize, without outline.
    int Measure(std::string_view utf8, int pixelSize);
    // The signs of the text that no font has (drawn as boxes), line breaks aside.
    std::string Missing(std::string_view utf8, int pixelSize);
    // The largest size up to pixelSize at which the text, broken into lines as RenderLines
    // does, has no line wider than wrapPixels (a word longer than the box makes it smaller)
    // and, with heightPixels above 0, its lines are no taller than heightPixels together.
    int FitSize(std::string_view utf8, int pixelSize, int wrapPixels, int heightPixels = 0);
    // The height RenderLines gives the text's lines at pixelSize, without outline.
    int LinesHeight(std::string_view utf8, int pixelSize, int wrapPixels);

  private:
    struct Run {
        std::size_t face;
        std::string text;
    };

    TTF_Font* Font(std::size_t face, int pixelSize, int outline);
    std::vector<Run> SplitByFace(std::string_view utf8, int pixelSize);
    std::vector<std::string> WrapLines(std::string_view utf8, int pixelSize, int wrapPixels);

    Log& log_;
    bool ready_ = false;
    std::vector<FontFile> faces_;  // primary first, then fallbacks
    std::map<std::tuple<std::size_t, int, int>, TTF_Font*> fonts_;
};

}  // namespace lantaro
