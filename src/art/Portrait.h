#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/PixelImage.h"

namespace lantaro::art {

// The side of a player's picture as it is kept and sent.
inline constexpr int kPortraitSide = 128;

// The picture's middle square (the longer sides cut evenly), scaled to side x side.
PixelImage SquarePortrait(const PixelImage& picture, int side = kPortraitSide);

// The pixels as a PNG file's bytes.
std::string EncodePng(const PixelImage& image);

}  // namespace lantaro::art
