#pragma once

#include <cstdint>
#include <vector>

namespace lantaro {

// Pixels of a picture, row by row from the top: 0xAARRGGBB with straight (not premultiplied)
// alpha, which every renderer of the backends blends correctly.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace lantaro
