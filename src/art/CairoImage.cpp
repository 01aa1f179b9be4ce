/*
 * Moves pictures between Cairo image surfaces, whose colour is premultiplied by alpha, and
 * PixelImage, whose colour is not. Render and WritePng both give the caller's paint function a
 * context on a new surface; Render then reads it back through FromSurface, while WritePng sends it
 * to a file. LoadPngScaled draws the decoded file through Render, so its result passes the same
 * conversion. Each function destroys what it creates, except that ToSurface hands its surface to
 * the caller.
 */
#include "art/CairoImage.h"

#include <cstring>

namespace lantaro::art {

PixelImage FromSurface(cairo_surface_t* surface) {
    // Pending drawing has to reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    PixelImage image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::size_t i = 0;
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by the stride, which may be wider than width * 4 bytes.
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < image.width; ++x, ++i) {
            std::uint32_t p;
            std::memcpy(&p, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof p);
            const std::uint32_t a = p >> 24;
            // There is no colour to recover at zero alpha, and the division below would be by
            // zero.
            if (a == 0) {
                image.pixels[i] = 0;
                continue;
            }
            auto channel = [&](int shift) {
                const std::uint32_t c = (p >> shift) & 0xFF;
                // Adding half the divisor rounds to nearest: c = 64 at a = 128 gives (16320 + 64)
                // / 128 = 128. Premultiplied colour never exceeds its alpha, so the result stays
                // within 255 and cannot spill into the next channel.
                return ((c * 255 + a / 2) / a) << shift;
            };
            image.pixels[i] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    return image;
}

cairo_surface_t* ToSurface(const PixelImage& image) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.At(x, y);
            const std::uint32_t a = p >> 24;
            auto channel = [&](int shift) {
                const std::uint32_t c = (p >> shift) & 0xFF;
                // The inverse step, rounded the same way: c = 128 at a = 128 gives (16384 + 127) /
                // 255 = 64.
                return ((c * a + 127) / 255) << shift;
            };
            const std::uint32_t premultiplied = (a << 24) | channel(16) | channel(8) | channel(0);
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &premultiplied,
                        sizeof premultiplied);
        }
    }
    // Cairo must be told that the pixels were changed without its drawing calls.
    cairo_surface_mark_dirty(surface);
    return surface;
}

PixelImage Render(int width, int height, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    PixelImage image = FromSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

namespace {

PixelImage ScaleSurface(cairo_surface_t* source, int width, int height) {
    const int w = cairo_image_surface_get_width(source);
    const int h = cairo_image_surface_get_height(source);
    return Render(width, height, [&](cairo_t* cr) {
        // The two axes scale separately, so the source fills the target exactly and its
        // proportions may change: 200 x 100 into 50 x 50 scales by 0.25 and 0.5.
        cairo_scale(cr, static_cast<double>(width) / w, static_cast<double>(height) / h);
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);  // no faded edges
        cairo_paint(cr);
    });
}

}  // namespace

std::optional<PixelImage> LoadPngScaled(const std::filesystem::path& file, int width, int height) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    // On failure Cairo returns a surface in an error state, not null, so the status is what tells,
    // and the surface is still destroyed.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return std::nullopt;
    }
    PixelImage image = ScaleSurface(png, width, height);
    cairo_surface_destroy(png);
    return image;
}

}  // namespace lantaro::art
