#pragma once

#include <vector>

#include <SDL.h>

#include "platform/sdl/DrawOp.h"

namespace lantaro {

// The redraw-needed check: rectangles of the screen covering every pixel that can differ
// between the frame `shown` drew and the frame `next` draws; empty when the two are the same.
// Ops are compared in draw order, so an op that moved, changed, appeared or went away marks
// where it was and where it is, and so does a change of order. The rectangles lie inside
// `screen` and may overlap (painting a pixel twice gives the same pixel); when they would be
// many or cover most of it, the whole screen is given instead, as drawing it at once is then
// cheaper.
std::vector<SDL_Rect> ChangedAreas(const std::vector<DrawOp>& shown,
                                   const std::vector<DrawOp>& next, const SDL_Rect& screen);

}  // namespace lantaro
