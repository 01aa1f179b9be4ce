/*
 * Compares the ops gathered by Add with those painted last, turns the difference into rectangles
 * and replays the whole op list clipped to each of them. A frame goes through Add for each op,
 * then Paint, then Present. Paint moves the new list into shown_, so the next comparison starts
 * from what was just drawn, and Present sends the rectangles collected in painted_ since the last
 * present.
 */
#include "platform/sdl/FramePainter.h"

#include "platform/sdl/ChangedAreas.h"

namespace lantaro {

namespace {

bool Covers(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// Whether the op leaves nothing of what lies under it inside `area`.
bool Hides(const DrawOp& op, const SDL_Rect& area) {
    // An op without a texture is a fill drawn with blending, so only an alpha of 255 makes it
    // opaque.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (op.texture) {
        SDL_GetTextureBlendMode(op.texture, &mode);
    }
    const bool opaque = mode == SDL_BLENDMODE_NONE || (!op.texture && op.modulation.a == 255);
    // A source or clip width of 0 means the whole texture and no clip. Turned, cropped or clipped
    // ops count as not hiding, which costs at most a needless clear.
    return opaque && op.angle == 0 && op.source.w == 0 && op.clip.w == 0 && Covers(op.target, area);
}

}  // namespace

FramePainter::FramePainter(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
    SDL_RendererInfo info;
    partialPresent_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void FramePainter::Paint() {
    SDL_Rect screen{.x = 0, .y = 0, .w = 0, .h = 0};
    SDL_GetRendererOutputSize(renderer_, &screen.w, &screen.h);
    if (screen.w != screen_.w || screen.h != screen_.h) {
        screen_ = screen;
        redrawAll_ = true;
    }
    std::vector<SDL_Rect> areas =
        redrawAll_ ? std::vector<SDL_Rect>{screen_} : ChangedAreas(shown_, next_, screen_);
    // One changed rectangle widens to the whole screen here, but an empty list stays empty, so an
    // unchanged frame still costs nothing.
    if (!partialPresent_ && !areas.empty()) {
        areas = {screen_};
    }
    paintedPixels_ = 0;
    for (const SDL_Rect& area : areas) {
        PaintInside(area);
        paintedPixels_ += static_cast<long long>(area.w) * area.h;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    painted_.insert(painted_.end(), areas.begin(), areas.end());  // until presented
    // Swapped only after PaintInside has read next_; the old list is then emptied for the next
    // frame.
    shown_.swap(next_);
    next_.clear();
    redrawAll_ = false;
}

void FramePainter::PaintInside(const SDL_Rect& area) {
    SDL_RenderSetClipRect(renderer_, &area);
    if (next_.empty() || !Hides(next_.front(), area)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &area);
    }
    for (const DrawOp& op : next_) {
        const SDL_Rect bounds = Bounds(op);
        if (!SDL_HasIntersection(&bounds, &area)) {
            continue;
        }
        // The op's own clip can only narrow the area: an area of {0, 0, 100, 100} and a clip of
        // {80, 20, 50, 30} leave {80, 20, 20, 30}.
        SDL_Rect inside = area;
        if (op.clip.w > 0) {
            SDL_IntersectRect(&area, &op.clip, &inside);
        }
        SDL_RenderSetClipRect(renderer_, &inside);
        if (!op.texture) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, op.modulation.r, op.modulation.g, op.modulation.b,
                                   op.modulation.a);
            SDL_RenderFillRect(renderer_, &op.target);
            continue;
        }
        // Colour and alpha are kept in the texture, which several ops may share, so both are set
        // before each copy.
        SDL_SetTextureColorMod(op.texture, op.modulation.r, op.modulation.g, op.modulation.b);
        SDL_SetTextureAlphaMod(op.texture, op.modulation.a);
        const SDL_Rect* source = op.source.w > 0 ? &op.source : nullptr;
        if (op.angle == 0 && op.flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(renderer_, op.texture, source, &op.target);
        } else {
            SDL_RenderCopyEx(renderer_, op.texture, source, &op.target, op.angle, nullptr, op.flip);
        }
    }
}

void FramePainter::Present() {
    if (painted_.empty()) {
        return;
    }
    if (partialPresent_) {
        // What SDL_RenderPresent does for a window surface, but for the changed parts alone.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, painted_.data(), static_cast<int>(painted_.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
    painted_.clear();
}

}  // namespace lantaro
