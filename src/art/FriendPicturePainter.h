#pragma once

#include <cairo.h>

#include "online/FriendPicture.h"

namespace lantaro::art {

// A friend's generated picture in a round badge, one unit across: a face of one of four skin
// tones with its hair, on one of eight backgrounds.
void PaintFriendPicture(cairo_t* cr, int variant);

// A square picture (a player's own) in the same badge.
void PaintPortrait(cairo_t* cr, cairo_surface_t* picture);

// The gold ring around the chosen picture.
void PaintPictureMark(cairo_t* cr);

}  // namespace lantaro::art
