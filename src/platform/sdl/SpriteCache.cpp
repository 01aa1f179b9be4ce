/*
 * Draws each picture once per name and size, uploads it as an SDL texture and hands out the same
 * texture afterwards. The cache owns the textures, so pointers from Get die with Clear or the
 * cache, and the cache must be emptied before its renderer is destroyed.
 */
#include "platform/sdl/SpriteCache.h"

#include "platform/Log.h"
#include "platform/PictureSource.h"

namespace lantaro {

SpriteCache::SpriteCache(SDL_Renderer* renderer, const PictureSource& pictures, Log& log)
    : renderer_(renderer), pictures_(pictures), log_(log) {}

SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::Clear() {
    for (auto& [key, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
    textures_.clear();
}

SDL_Texture* SpriteCache::Get(std::string_view name, int width, int height) {
    if (auto found = textures_.find(KeyView(name, width, height)); found != textures_.end()) {
        return found->second;
    }
    const PixelImage image = pictures_.Draw(name, width, height);
    SDL_Texture* texture = nullptr;
    if (image.pixels.empty()) {
        // Failures are cached per size, so the set of names keeps a second size from warning
        // again; Clear leaves it alone.
        if (missing_.insert(std::string(name)).second) {
            log_.Warning("Art: no picture named '" + std::string(name) + "'");
        }
    } else {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    width, height);
        if (texture) {
            // The pitch is bytes per row at four bytes a pixel: 64 pixels wide gives 256.
            SDL_UpdateTexture(texture, nullptr, image.pixels.data(), width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else {
            log_.Error(std::string("Art: cannot make a texture: ") + SDL_GetError());
        }
    }
    // A null is stored as well, so a failed picture is not drawn again until Clear.
    textures_.emplace(Key{std::string(name), width, height}, texture);
    return texture;
}

}  // namespace lantaro
