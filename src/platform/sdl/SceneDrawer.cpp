#include "platform/sdl/SceneDrawer.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/CanvasFit.h"
#include "platform/PictureSource.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

namespace lantaro {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255));
}

// A scale rounded to a quarter step, at least a quarter: exact for the usual scale of 1.
float StepScale(float scale) {
    return std::max(0.25f, std::round(scale * 4) / 4);
}

SDL_Rect Centred(Vec2 centre, int w, int h) {
    return SDL_Rect{.x = static_cast<int>(std::lround(centre.x - w * 0.5f)),
                    .y = static_cast<int>(std::lround(centre.y - h * 0.5f)),
                    .w = w,
                    .h = h};
}

}  // namespace

void SceneDrawer::Draw(const std::vector<DrawItem>& items, const Camera& camera,
                       const std::string& backdrop) {
    const Screen& screen = camera.screen();
    const float pixelsPerUnit =
        camera.orthographicSize > 0 ? screen.height / (2 * camera.orthographicSize) : 0.0f;
    const CanvasFit canvas(screen);
    if (pixelsPerUnit != pixelsPerUnit_ || canvas.pixelsPerUnit() != pixelsPerCanvasUnit_) {
        sprites_.Clear();  // every picture changes size; keep only the new ones
        texts_.Clear();
        painter_.RedrawAll();
        pixelsPerUnit_ = pixelsPerUnit;
        pixelsPerCanvasUnit_ = canvas.pixelsPerUnit();
    }
    if (!backdrop.empty()) {
        if (SDL_Texture* sky = sprites_.Get(backdrop, screen.width, screen.height)) {
            // Copied without blending, so what lay under it need not be cleared either.
            SDL_SetTextureBlendMode(sky, SDL_BLENDMODE_NONE);
            painter_.Add({.texture = sky,
                          .source = {},
                          .target = {.x = 0, .y = 0, .w = screen.width, .h = screen.height},
                          .modulation = {255, 255, 255, 255},
                          .angle = 0,
                          .flip = SDL_FLIP_NONE});
        }
    }
    for (const DrawItem& item : items) {
        clip_ = item.clipped ? ClipRect(item, canvas, camera) : SDL_Rect{};
        switch (item.kind) {
            case DrawKind::Sprite:
                DrawSprite(item, camera);
                break;
            case DrawKind::Image:
                if (item.onCanvas) {
                    DrawImage(item, canvas);
                }
                break;
            case DrawKind::Text:
                DrawText(item,
                         item.onCanvas ? canvas.ToPixel(item.position.xy())
                                       : camera.WorldToScreen(item.position.xy()),
                         canvas.pixelsPerUnit());
                break;
        }
    }
    texts_.EndFrame();
}

SDL_Rect SceneDrawer::ClipRect(const DrawItem& item, const CanvasFit& canvas,
                               const Camera& camera) {
    const auto toPixel = [&](Vec2 point) {
        return item.onCanvas ? canvas.ToPixel(point) : camera.WorldToScreen(point);
    };
    const Vec2 topLeft = toPixel({item.clipMin.x, item.clipMax.y});
    const Vec2 bottomRight = toPixel({item.clipMax.x, item.clipMin.y});
    // At least a pixel wide: a width of 0 would mean not clipped at all.
    return SDL_Rect{.x = static_cast<int>(std::lround(topLeft.x)),
                    .y = static_cast<int>(std::lround(topLeft.y)),
                    .w = std::max(1, static_cast<int>(std::lround(bottomRight.x - topLeft.x))),
                    .h = std::max(0, static_cast<int>(std::lround(bottomRight.y - topLeft.y)))};
}

void SceneDrawer::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target,
                       const DrawItem& item) {
    const int flip =
        (item.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    painter_.Add({.texture = texture,
                  .source = source ? *source : SDL_Rect{},
                  .target = target,
                  .modulation = {Channel(item.color.r), Channel(item.color.g),
                                 Channel(item.color.b), Channel(item.color.a)},
                  // World rotation is counter-clockwise with y up; SDL turns clockwise, y down.
                  .angle = -static_cast<double>(item.rotation),
                  .flip = static_cast<SDL_RendererFlip>(flip),
                  .clip = clip_});
}

void SceneDrawer::DrawSprite(const DrawItem& item, const Camera& camera) {
    const auto size = pictures_.WorldSize(item.sprite);
    if (!size) {
        sprites_.Get(item.sprite, 1, 1);  // logs the missing name once
        return;
    }
    // Rounded up so neighbouring squares overlap by a pixel rather than leave a seam.
    const int w = static_cast<int>(std::ceil(size->x * std::fabs(item.scale.x) * pixelsPerUnit_));
    const int h = static_cast<int>(std::ceil(size->y * std::fabs(item.scale.y) * pixelsPerUnit_));
    if (w < 1 || h < 1) {
        return;
    }
    if (SDL_Texture* texture = sprites_.Get(item.sprite, w, h)) {
        Copy(texture, nullptr, Centred(camera.WorldToScreen(item.position.xy()), w, h), item);
    }
}

void SceneDrawer::DrawImage(const DrawItem& item, const CanvasFit& canvas) {
    const float scale = canvas.pixelsPerUnit();
    const int w = static_cast<int>(std::lround(item.size.x * std::fabs(item.scale.x) * scale));
    const int h = static_cast<int>(std::lround(item.size.y * std::fabs(item.scale.y) * scale));
    const int shown = static_cast<int>(std::lround(static_cast<float>(w) * item.fill));
    if (w < 1 || h < 1 || shown < 1) {
        return;
    }
    // A growing popup would need a picture drawn anew each frame: drawn at the nearest quarter
    // step of its scale and copied stretched, it needs two.
    const int pw =
        static_cast<int>(std::lround(item.size.x * StepScale(std::fabs(item.scale.x)) * scale));
    const int ph =
        static_cast<int>(std::lround(item.size.y * StepScale(std::fabs(item.scale.y)) * scale));
    SDL_Texture* texture = pw >= 1 && ph >= 1 ? sprites_.Get(item.sprite, pw, ph) : nullptr;
    if (!texture) {
        return;
    }
    SDL_Rect target = Centred(canvas.ToPixel(item.position.xy()), w, h);
    target.w = shown;
    const SDL_Rect source{
        .x = 0,
        .y = 0,
        .w = std::max(1, static_cast<int>(std::lround(static_cast<float>(pw) * item.fill))),
        .h = ph};
    Copy(texture, &source, target, item);
}

void SceneDrawer::DrawText(const DrawItem& item, Vec2 centre, float pixelsPerCanvasUnit) {
    // Canvas texts are drawn at a quarter step of their scale and copied stretched, as images.
    const float scale = std::fabs(item.scale.y);
    const float drawn = item.onCanvas ? StepScale(scale) : scale;
    const int size = static_cast<int>(std::lround(item.fontSize * drawn * pixelsPerCanvasUnit));
    if (size < 1) {
        return;
    }
    const int wrap = static_cast<int>(std::lround(item.wrapWidth * drawn * pixelsPerCanvasUnit));
    const int height = static_cast<int>(std::lround(item.maxHeight * drawn * pixelsPerCanvasUnit));
    const int align = static_cast<int>(item.align);
    const TextCache::Text* text =
        texts_.Get(item.text, size, item.color, item.outline, wrap, align, height);
    if (!text) {
        return;
    }
    const float stretch = drawn > 0 ? scale / drawn : 1;
    const int w = static_cast<int>(std::lround(static_cast<float>(text->width) * stretch));
    const int h = static_cast<int>(std::lround(static_cast<float>(text->height) * stretch));
    // Without a wrap box the alignment says which edge of the text sits at its place.
    if (wrap <= 0 && item.align != TextAlignment::Center) {
        centre.x += (item.align == TextAlignment::Left ? 0.5f : -0.5f) * static_cast<float>(w);
    }
    // The colour is in the texture; only the fade is applied when copying.
    DrawItem faded = item;
    faded.color = {1, 1, 1, item.color.a};
    faded.scale = {1, 1, 1};
    Copy(text->texture, nullptr, Centred(centre, w, h), faded);
}

}  // namespace lantaro
