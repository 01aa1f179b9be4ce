#pragma once

#include <cairo.h>

namespace lantaro::art {

// The reveal's squid, 2.4 x 2.4 world units: a violet mantle, big eyes, curling arms.
void PaintMapSquid(cairo_t* cr);
// An ink blob, 1 x 1; the drops of its trail, 1 x 1; its splash on a building, 1 x 1.
void PaintInkBlob(cairo_t* cr);
void PaintInkTrail(cairo_t* cr);
void PaintInkSplat(cairo_t* cr);

}  // namespace lantaro::art
