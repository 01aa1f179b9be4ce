#pragma once

#include <cairo.h>

#include "art/Palette.h"

namespace lantaro::art {

// The interface widgets' pictures, centred at the origin in their own units.
// A popup's plate, w x h: the glassy violet of the top panel under a gold rim, with a darker
// band at the top for its title.
void PaintPopupPanel(cairo_t* cr, double w, double h);
// A pill-shaped button of the given colour, w x h, lit from above.
void PaintPillButton(cairo_t* cr, double w, double h, Rgb base);
// A round button of unit size for a switch, and the white signs drawn on it.
void PaintRoundButton(cairo_t* cr);
void PaintSoundSign(cairo_t* cr);
void PaintMusicSign(cairo_t* cr);
// Two upright bars, the level's pause.
void PaintPauseSign(cairo_t* cr);
// A fingertip's touch with its ripple, for tap-to-swap.
void PaintTapSign(cairo_t* cr);
// A ball with the streaks of its motion behind it, for reduced motion.
void PaintMotionSign(cairo_t* cr);
// The red stroke across a switch that is off, unit size.
void PaintOffMarker(cairo_t* cr);
// A check mark, green on dark ink.
void PaintTick(cairo_t* cr);
// The translucent dark veil of unit size behind a popup. Its colour is painted in, not given
// by its image: a tinted copy of a whole screen is several times slower in software.
void PaintDimmer(cairo_t* cr);
// The opaque screen of the stand-in advert, w x h: teal over night blue with faint diagonal
// bands.
void PaintAdvertScreen(cairo_t* cr, double w, double h);
// The tutorial's hand of unit size: a white fingertip in a soft glowing ring, as a touch shows.
void PaintTapHand(cairo_t* cr);

}  // namespace lantaro::art
