#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/DrawList.h"

namespace lantaro {

class Camera;
class CanvasFit;
class PictureSource;
class SpriteCache;
class TextCache;

// Draws a frame: the backdrop stretched over the screen, then the draw list: world items
// through the camera, canvas items through the canvas fit, each picture and text copied at
// its on-screen pixel size.
class SceneDrawer {
  public:
    SceneDrawer(SDL_Renderer* renderer, const PictureSource& pictures, SpriteCache& sprites,
                TextCache& texts)
        : renderer_(renderer), pictures_(pictures), sprites_(sprites), texts_(texts) {}

    void Draw(const std::vector<DrawItem>& items, const Camera& camera,
              const std::string& backdrop);

  private:
    // Limits drawing to the item's scroll view, or lifts the limit for an item outside one.
    void Clip(const DrawItem& item, const CanvasFit& canvas);
    void DrawSprite(const DrawItem& item, const Camera& camera);
    void DrawImage(const DrawItem& item, const CanvasFit& canvas);
    void DrawText(const DrawItem& item, Vec2 centre, float pixelsPerCanvasUnit);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target,
              const DrawItem& item);

    SDL_Renderer* renderer_;
    const PictureSource& pictures_;
    SpriteCache& sprites_;
    TextCache& texts_;
    float pixelsPerUnit_ = 0;
    float pixelsPerCanvasUnit_ = 0;
};

}  // namespace lantaro
