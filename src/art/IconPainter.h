#pragma once

#include <cairo.h>

namespace lantaro::art {

// The game's application icon on a `size` x `size` picture: four board squares under the
// violet sky holding a red piece, a blue striped piece, a green package and a colour bomb.
void PaintAppIcon(cairo_t* cr, int size);

}  // namespace lantaro::art
