#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/DrawList.h"

namespace lantaro {

class Camera;
class PictureSource;
class SpriteCache;

// Draws a frame: the backdrop stretched over the screen, then the draw list through the
// world camera, each sprite copied at its on-screen pixel size.
class SceneDrawer {
  public:
    SceneDrawer(SDL_Renderer* renderer, const PictureSource& pictures, SpriteCache& cache)
        : renderer_(renderer), pictures_(pictures), cache_(cache) {}

    void Draw(const std::vector<DrawItem>& items, const Camera& camera,
              const std::string& backdrop);

  private:
    void DrawSprite(const DrawItem& item, const Camera& camera, float pixelsPerUnit);

    SDL_Renderer* renderer_;
    const PictureSource& pictures_;
    SpriteCache& cache_;
    float pixelsPerUnit_ = 0;
};

}  // namespace lantaro
