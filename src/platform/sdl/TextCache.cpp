/*
 * Renders texts through the FontBook into textures and keeps them while they stay in use. Get
 * stamps an entry with the current frame number, and EndFrame advances that number and destroys
 * entries left unstamped too long, so it should run once per frame.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/FontBook.h"

namespace lantaro {

namespace {

// Clamping first keeps out-of-range colours from wrapping: 1.2 gives 255, and 0.5 gives 128.
Uint8 Byte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

std::uint32_t Packed(Color c, bool withAlpha) {
    return static_cast<std::uint32_t>(Byte(c.r)) << 24 |
           static_cast<std::uint32_t>(Byte(c.g)) << 16 |
           static_cast<std::uint32_t>(Byte(c.b)) << 8 | (withAlpha ? Byte(c.a) : 0xFFu);
}

}  // namespace

TextCache::~TextCache() {
    Clear();
}

void TextCache::Clear() {
    for (auto& [key, text] : texts_) {
        SDL_DestroyTexture(text.texture);
    }
    texts_.clear();
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(texts_, [&](auto& entry) {
        // An entry last used in frame 10 survives at frame 100 and is dropped at 101.
        if (frame_ - entry.second.lastFrame <= kKeepFrames) {
            return false;
        }
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

const TextCache::Text* TextCache::Get(const std::string& text, int pixelSize, Color fill,
                                      Color outline, int wrapPixels, int align, int heightPixels) {
    // Any outline with no alpha gets the same key, whatever its colour, since no rim is drawn.
    const bool outlined = outline.a > 0;
    Key key{text,       pixelSize, Packed(fill, false), outlined ? Packed(outline, true) : 0,
            wrapPixels, align,     heightPixels};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        Text made;
        const int size =
            wrapPixels > 0 ? fonts_.FitSize(text, pixelSize, wrapPixels, heightPixels) : pixelSize;
        // About a twelfth of the letter height reads as a bold rim on every size.
        const int rim = outlined ? std::max(1, static_cast<int>(std::lround(size / 12.0))) : 0;
        // The fill is rendered opaque to match its key, which leaves out alpha. At size 40 the rim
        // is 3 pixels; at size 5 the minimum of 1 applies.
        SDL_Surface* surface = fonts_.RenderLines(
            text, size,
            SDL_Color{.r = Byte(fill.r), .g = Byte(fill.g), .b = Byte(fill.b), .a = 255},
            SDL_Color{.r = Byte(outline.r),
                      .g = Byte(outline.g),
                      .b = Byte(outline.b),
                      .a = Byte(outline.a)},
            rim, wrapPixels, align);
        if (surface) {
            made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            made.width = surface->w;
            made.height = surface->h;
            SDL_FreeSurface(surface);
            if (made.texture) {
                SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            }
        }
        // Stored even without a texture, so a failed text is not rendered every frame.
        found = texts_.emplace(std::move(key), made).first;
    }
    found->second.lastFrame = frame_;
    return found->second.texture ? &found->second : nullptr;
}

}  // namespace lantaro
