#pragma once

#include <cairo.h>

namespace lantaro::art {

// The board effects, centred on the origin in world units; their clips grow and fade them.
void PaintExplosion(cairo_t* cr);    // a package going off: a warm burst with rays
void PaintStripeFlash(cairo_t* cr);  // a striped piece's line: a bright beam, long and thin
void PaintSparkle(cairo_t* cr);      // a colour bomb's touch: a four-pointed twinkle

}  // namespace lantaro::art
