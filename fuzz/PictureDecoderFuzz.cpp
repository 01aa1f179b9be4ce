#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "art/PictureDecoder.h"
#include "art/Portrait.h"

// A picture the decoder takes is as large as it says and within the limits, and becomes a
// portrait that is kept as a PNG the decoder takes back, as a player's own file does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace art = lantaro::art;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto decoded = art::DecodePicture(bytes);
    if (const auto* fault = std::get_if<art::PictureFault>(&decoded)) {
        if (std::string_view(art::DescribeFault(*fault)).empty()) {
            __builtin_trap();
        }
        return 0;
    }
    const lantaro::PixelImage& image = std::get<lantaro::PixelImage>(decoded);
    if (image.width < 1 || image.height < 1 || image.width > art::kMaxPictureSide ||
        image.height > art::kMaxPictureSide ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        __builtin_trap();
    }
    const std::string kept = art::EncodePng(art::SquarePortrait(image));
    const auto again = art::DecodePicture(kept);
    const auto* portrait = std::get_if<lantaro::PixelImage>(&again);
    if (!portrait || portrait->width != art::kPortraitSide ||
        portrait->height != art::kPortraitSide) {
        __builtin_trap();
    }
    return 0;
}
