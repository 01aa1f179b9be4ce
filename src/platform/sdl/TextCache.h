#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "platform/Math.h"

namespace lantaro {

class FontBook;

// Textures of texts, one per (text, pixel size, colour, outline colour), so a label that does
// not change is drawn once. Textures not used for a while are dropped, as counters change
// their text every few frames.
class TextCache {
  public:
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };

    TextCache(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text's texture, or null when there is nothing to draw. The colours' alpha is not part
    // of the texture; the drawer applies the fill's alpha when copying.
    // wrapPixels and align as FontBook::RenderLines takes them; a text with a word wider than
    // wrapPixels, or with lines taller than heightPixels (when above 0), is drawn at the size
    // FontBook::FitSize gives, so it never leaves its box.
    const Text* Get(const std::string& text, int pixelSize, Color fill, Color outline,
                    int wrapPixels = 0, int align = 1, int heightPixels = 0);
    // Ends a frame: textures unused for kKeepFrames frames are dropped.
    void EndFrame();
    // Drops every texture, as when the window's pixel scale changes.
    void Clear();
    std::size_t size() const { return texts_.size(); }

    static constexpr std::uint64_t kKeepFrames = 90;

  private:
    using Key = std::tuple<std::string, int, std::uint32_t, std::uint32_t, int, int, int>;

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    std::map<Key, Text> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace lantaro
