#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "platform/PixelImage.h"

namespace lantaro::art {

// Why a picture from outside (a player's file, a download) was not taken.
enum class PictureFault { Empty, TooLarge, NotAPicture, TooManyPixels, Broken };

inline constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 4096;

enum class PictureFormat { Png, Jpeg };

// The format by the file's first bytes, whatever its name says.
std::optional<PictureFormat> SniffPicture(std::string_view bytes);

// A PNG or JPEG of at most kMaxPictureBytes and kMaxPictureSide pixels a side, decoded; the
// size is read from the header before anything is decoded, so a small file claiming a huge
// picture costs nothing.
std::variant<PixelImage, PictureFault> DecodePicture(std::string_view bytes);

const char* DescribeFault(PictureFault fault);

}  // namespace lantaro::art
