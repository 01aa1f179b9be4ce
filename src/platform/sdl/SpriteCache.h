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
    using KeyView = std::tuple<std::string_view, int, int>;
    // Orders keys and key views alike; clang 14 does not compare tuples of different types.
    struct KeyOrder {
        using is_transparent = void;
        static KeyView View(const Key& k) {
            return {std::get<0>(k), std::get<1>(k), std::get<2>(k)};
        }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a) < View(b);
        }
    };

    SDL_Renderer* renderer_;
    const PictureSource& pictures_;
    Log& log_;
    std::map<Key, SDL_Texture*, KeyOrder> textures_;  // found by name without a copy
    std::set<std::string, std::less<>> missing_;      // logged once each
};

}  // namespace lantaro
