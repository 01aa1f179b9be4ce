/*
 * Compares draw ops and finds the pixels each can touch, the two answers ChangedAreas builds its
 * redraw list from. Textures are compared by pointer, angles exactly.
 */
#include "platform/sdl/DrawOp.h"

#include <cmath>

namespace lantaro {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

bool DrawOp::operator==(const DrawOp& other) const {
    return texture == other.texture && SameRect(source, other.source) &&
           SameRect(target, other.target) && modulation.r == other.modulation.r &&
           modulation.g == other.modulation.g && modulation.b == other.modulation.b &&
           modulation.a == other.modulation.a && angle == other.angle && flip == other.flip &&
           SameRect(clip, other.clip);
}

SDL_Rect Bounds(const DrawOp& op) {
    SDL_Rect bounds = op.target;
    if (op.angle != 0) {
        // The diagonal covers the target at any angle, and 2 more pixels leave room for rounding:
        // a 30 by 40 target gives 50 + 2 = 52.
        const int side =
            static_cast<int>(std::ceil(std::hypot(static_cast<double>(op.target.w), op.target.h))) +
            2;
        bounds = SDL_Rect{.x = op.target.x + op.target.w / 2 - side / 2,
                          .y = op.target.y + op.target.h / 2 - side / 2,
                          .w = side,
                          .h = side};
    }
    SDL_Rect clipped{};
    // An op wholly outside its clip gets an empty rectangle, which AddClipped then drops.
    if (op.clip.w > 0 && !SDL_IntersectRect(&bounds, &op.clip, &clipped)) {
        return SDL_Rect{};
    }
    return op.clip.w > 0 ? clipped : bounds;
}

}  // namespace lantaro
