#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/DrawList.h"

namespace lantaro {

class Camera;
class CanvasFit;
class FramePainter;
class PictureSource;
class SpriteCache;
class TextCache;

// Draws a frame: the backdrop stretched over the screen, then the draw list: world items
// through the camera, canvas items through the canvas fit, each picture and text copied at
// its on-screen pixel size. The copies go to the painter, which paints what changed.
class SceneDrawer {
  public:
    SceneDrawer(FramePainter& painter, const PictureSource& pictures, SpriteCache& sprites,
                TextCache& texts)
        : painter_(painter), pictures_(pictures), sprites_(sprites), texts_(texts) {}

    void Draw(const std::vector<DrawItem>& items, const Camera& camera,
              const std::string& backdrop);

  private:
    // The pixels a clipped item may cover: a scroll view's viewport on the canvas, a sprite's
    // box in the world.
    static SDL_Rect ClipRect(const DrawItem& item, const CanvasFit& canvas, const Camera& camera);
    void DrawSprite(const DrawItem& item, const Camera& camera);
    void DrawImage(const DrawItem& item, const CanvasFit& canvas);
    void DrawText(const DrawItem& item, Vec2 centre, float pixelsPerCanvasUnit);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target,
              const DrawItem& item);

    FramePainter& painter_;
    const PictureSource& pictures_;
    SpriteCache& sprites_;
    TextCache& texts_;
    float pixelsPerUnit_ = 0;
    float pixelsPerCanvasUnit_ = 0;
    SDL_Rect clip_{};  // of the item being drawn
};

}  // namespace lantaro
