#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>

namespace lantaro {

class Log;
class PictureSource;

// Textures of pictures, made once per (picture, pixel size) so sprites are copied unscaled.
class SpriteCache {
  public:
    SpriteCache(SDL_Renderer* renderer, const PictureSource& pictures, Log& log);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The texture of the picture at that size, or null when there is no such picture.
    SDL_Texture* Get(std::string_view name, int width, int height);
    // Drops every texture, as when the window's pixel scale changes and all sizes change.
    void Clear();
    std::size_t size() const { return textures_.size(); }

  private:
    using Key = std::tuple<std::string, int, int>;

    SDL_Renderer* renderer_;
    const PictureSource& pictures_;
    Log& log_;
    std::map<Key, SDL_Texture*, std::less<>> textures_;  // found by name without a copy
    std::set<std::string, std::less<>> missing_;         // logged once each
};

}  // namespace lantaro
