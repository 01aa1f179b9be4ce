#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include <cairo.h>

#include "platform/PixelImage.h"

namespace lantaro::art {

// The pixels of an image surface, alpha un-premultiplied.
PixelImage FromSurface(cairo_surface_t* surface);
// A new ARGB32 surface of the pixels, premultiplied as Cairo wants; the caller destroys it.
cairo_surface_t* ToSurface(const PixelImage& image);

// Runs `paint` on a fresh transparent width x height surface and returns its pixels with the
// alpha un-premultiplied (Cairo stores premultiplied colour).
PixelImage Render(int width, int height, const std::function<void(cairo_t*)>& paint);

// Runs `paint` on a fresh transparent width x height surface and writes it as a PNG file;
// false when the file cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::function<void(cairo_t*)>& paint);

// A PNG file scaled to width x height, or nothing when it cannot be read as a PNG.
std::optional<PixelImage> LoadPngScaled(const std::filesystem::path& file, int width, int height);

}  // namespace lantaro::art
