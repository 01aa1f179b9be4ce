#include "platform/sdl/SceneDrawer.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/PictureSource.h"
#include "platform/sdl/SpriteCache.h"

namespace lantaro {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255));
}

}  // namespace

void SceneDrawer::Draw(const std::vector<DrawItem>& items, const Camera& camera,
                       const std::string& backdrop) {
    const Screen& screen = camera.screen();
    const float pixelsPerUnit =
        camera.orthographicSize > 0 ? screen.height / (2 * camera.orthographicSize) : 0.0f;
    if (pixelsPerUnit != pixelsPerUnit_) {
        cache_.Clear();  // every picture changes size; keep only the new ones
        pixelsPerUnit_ = pixelsPerUnit;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (!backdrop.empty()) {
        if (SDL_Texture* sky = cache_.Get(backdrop, screen.width, screen.height)) {
            SDL_RenderCopy(renderer_, sky, nullptr, nullptr);
        }
    }
    for (const DrawItem& item : items) {
        DrawSprite(item, camera, pixelsPerUnit);
    }
}

void SceneDrawer::DrawSprite(const DrawItem& item, const Camera& camera, float pixelsPerUnit) {
    const auto size = pictures_.WorldSize(item.sprite);
    if (!size) {
        cache_.Get(item.sprite, 1, 1);  // logs the missing name once
        return;
    }
    // Rounded up so neighbouring squares overlap by a pixel rather than leave a seam.
    const int w = static_cast<int>(std::ceil(size->x * std::fabs(item.scale.x) * pixelsPerUnit));
    const int h = static_cast<int>(std::ceil(size->y * std::fabs(item.scale.y) * pixelsPerUnit));
    if (w < 1 || h < 1) {
        return;
    }
    SDL_Texture* texture = cache_.Get(item.sprite, w, h);
    if (!texture) {
        return;
    }
    const Vec2 centre = camera.WorldToScreen(item.position.xy());
    const SDL_Rect target{.x = static_cast<int>(std::lround(centre.x - w * 0.5f)),
                          .y = static_cast<int>(std::lround(centre.y - h * 0.5f)),
                          .w = w,
                          .h = h};
    SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g),
                           Channel(item.color.b));
    SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
    const int flip =
        (item.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (item.rotation == 0 && flip == 0) {
        SDL_RenderCopy(renderer_, texture, nullptr, &target);
    } else {
        // World rotation is counter-clockwise with y up; SDL turns clockwise with y down.
        SDL_RenderCopyEx(renderer_, texture, nullptr, &target, -item.rotation, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    }
}

}  // namespace lantaro
