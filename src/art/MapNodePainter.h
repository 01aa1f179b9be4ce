#pragma once

#include <cairo.h>

namespace lantaro::art {

// A level node, 1 x 1 world unit: a round stone in the area's colour, golden once won.
void PaintMapNode(cairo_t* cr, int landscape, bool won);
// A locked node: a grey stone with a padlock.
void PaintMapNodeLocked(cairo_t* cr);
// One star of a won node, 1 x 1.
void PaintMapStar(cairo_t* cr);
// The three stars of a node in one picture, `lit` of them golden, 3 x 1.2.
void PaintMapStarRow(cairo_t* cr, int lit);
// The player's avatar: a map pin with a face, 1 x 1.4.
void PaintMapAvatar(cairo_t* cr);
// The gate between two areas, 3.6 x 2: an arch with closed or open doors.
void PaintMapGate(cairo_t* cr, bool open);
// One stepping stone of the path, 1 x 1.
void PaintMapPathStone(cairo_t* cr);

}  // namespace lantaro::art
