/*
 * Cuts a picture down to a centred square of a requested size and packs pixels into PNG bytes held
 * in memory. Each job draws from or writes a temporary Cairo surface, destroyed before the result
 * is returned. Failure shows as an empty image or string.
 */
#include "art/Portrait.h"

#include <algorithm>

#include <cairo.h>

#include "art/CairoImage.h"

namespace lantaro::art {

namespace {

cairo_status_t AppendPngBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PixelImage SquarePortrait(const PixelImage& picture, int side) {
    const int square = std::min(picture.width, picture.height);
    if (square <= 0 || side <= 0) {
        return {};
    }
    cairo_surface_t* source = ToSurface(picture);
    const double scale = static_cast<double>(side) / square;
    PixelImage portrait = Render(side, side, [&](cairo_t* cr) {
        cairo_scale(cr, scale, scale);
        // The offset is in picture pixels because the scale is already set: a 300 x 200 picture at
        // side 128 scales by 0.64 and shifts by -50 across and 0 down.
        cairo_set_source_surface(cr, source, -(picture.width - square) / 2.0,
                                 -(picture.height - square) / 2.0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
    });
    cairo_surface_destroy(source);
    return portrait;
}

std::string EncodePng(const PixelImage& image) {
    cairo_surface_t* surface = ToSurface(image);
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surface, AppendPngBytes, &bytes) !=
        CAIRO_STATUS_SUCCESS) {
        // The stream may have delivered part of the file before failing, so the partial bytes are
        // dropped.
        bytes.clear();
    }
    cairo_surface_destroy(surface);
    return bytes;
}

}  // namespace lantaro::art
