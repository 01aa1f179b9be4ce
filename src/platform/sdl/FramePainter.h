#pragma once

#include <vector>

#include <SDL.h>

#include "platform/sdl/DrawOp.h"

namespace lantaro {

// Paints a frame's draw ops only where they differ from the frame on screen, and presents only
// that. The software renderer's window surface keeps the last frame, so it repaints and sends
// just the changed rectangles; other renderers' back buffers do not survive a present, so they
// repaint the whole frame when anything changed. A frame with no change is neither painted nor
// presented.
class FramePainter {
  public:
    FramePainter(SDL_Window* window, SDL_Renderer* renderer);

    // The frame being built, in draw order.
    void Add(const DrawOp& op) { next_.push_back(op); }
    // The next frame is painted whole, as when the window was exposed, resized or its pictures
    // were all made anew.
    void RedrawAll() { redrawAll_ = true; }
    // Paints the frame built since the last call where it changed; the pixels can then be read.
    void Paint();
    // Shows what Paint painted.
    void Present();
    // The part of the screen the last Paint painted, in pixels.
    long long paintedPixels() const { return paintedPixels_; }

  private:
    void PaintInside(const SDL_Rect& area);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool partialPresent_ = false;
    bool redrawAll_ = true;
    SDL_Rect screen_{};
    std::vector<DrawOp> shown_;
    std::vector<DrawOp> next_;
    std::vector<SDL_Rect> painted_;
    long long paintedPixels_ = 0;
};

}  // namespace lantaro
