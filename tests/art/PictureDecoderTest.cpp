#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "art/PictureDecoder.h"
#include "art/Portrait.h"

namespace lantaro::art {
namespace {

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Fixture(const std::string& name) {
    return ReadBytes(std::string(LANTARO_FIXTURES) + "/pictures/" + name);
}

// The decoder's fuzz seeds: pictures of every kind the encoders write, and inputs that once
// found a fault.
std::string Seed(const std::string& name) {
    return ReadBytes(std::string(LANTARO_FUZZ_SEEDS) + "/picture_decoder_fuzz/" + name);
}

// A width x height picture whose pixel (x, y) has red x and green y.
PixelImage Ramp(int width, int height) {
    PixelImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.pixels.push_back(0xFF000000u | (std::uint32_t(x) << 16) |
                                   (std::uint32_t(y) << 8));
        }
    }
    return image;
}

// A PNG's signature and header claiming a picture of that size, and nothing after.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((side >> shift) & 0xFF);
        }
    }
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

struct PictureCase {
    const char* name;
    std::string bytes;
    std::variant<std::pair<int, int>, PictureFault> expected;  // the size, or the fault
};

class PictureChecks : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureChecks, TakeWhatIsAPictureByItsContentAndRefuseTheRest) {
    const PictureCase& c = GetParam();
    const auto decoded = DecodePicture(c.bytes);
    if (const auto* size = std::get_if<std::pair<int, int>>(&c.expected)) {
        const PixelImage* image = std::get_if<PixelImage>(&decoded);
        ASSERT_NE(image, nullptr) << DescribeFault(std::get<PictureFault>(decoded));
        EXPECT_EQ(std::make_pair(image->width, image->height), *size);
        EXPECT_EQ(image->pixels.size(), std::size_t(size->first) * std::size_t(size->second));
    } else {
        ASSERT_TRUE(std::holds_alternative<PictureFault>(decoded));
        EXPECT_EQ(std::get<PictureFault>(decoded), std::get<PictureFault>(c.expected))
            << DescribeFault(std::get<PictureFault>(decoded));
    }
}

const std::string kPng = EncodePng(Ramp(12, 9));
const std::string kJpeg = Fixture("photo.jpg");

INSTANTIATE_TEST_SUITE_P(
    Files, PictureChecks,
    ::testing::Values(
        PictureCase{"AGoodPng", kPng, std::pair{12, 9}},
        PictureCase{"AGoodJpeg", kJpeg, std::pair{64, 48}},
        PictureCase{"APngNamedJpg", Fixture("drawing.jpg"), std::pair{40, 30}},
        PictureCase{"ATruncatedPng", kPng.substr(0, kPng.size() / 2), PictureFault::Broken},
        PictureCase{"ATruncatedJpeg", kJpeg.substr(0, kJpeg.size() * 2 / 3), PictureFault::Broken},
        PictureCase{"ATextFile", "<html><body>not a picture</body></html>\n",
                    PictureFault::NotAPicture},
        PictureCase{"APngHeaderOf10000By10000", PngHeader(10000, 10000),
                    PictureFault::TooManyPixels},
        PictureCase{"APngHeaderOf4097By1", PngHeader(4097, 1), PictureFault::TooManyPixels},
        PictureCase{"AJpeg10000Wide", Fixture("wide.jpg"), PictureFault::TooManyPixels},
        PictureCase{"AnEmptyFile", "", PictureFault::Empty},
        PictureCase{"AFileOver2MB", kPng + std::string(kMaxPictureBytes, '\0'),
                    PictureFault::TooLarge},
        PictureCase{"APalettePng", Seed("palette.png"), std::pair{9, 7}},
        PictureCase{"AGrey16BitPng", Seed("grey-16.png"), std::pair{5, 6}},
        PictureCase{"AGreyAndAlphaPng", Seed("grey-alpha.png"), std::pair{6, 4}},
        PictureCase{"AnInterlacedPng", Seed("interlaced.png"), std::pair{11, 10}},
        PictureCase{"AProgressiveJpeg", Seed("progressive.jpg"), std::pair{17, 9}},
        PictureCase{"AGreyJpeg", Seed("grey.jpg"), std::pair{8, 8}},
        PictureCase{"AJpegWithRestarts", Seed("restarts.jpg"), std::pair{16, 32}},
        PictureCase{"AnArithmeticCodedJpeg", Seed("arithmetic.jpg"), std::pair{10, 10}},
        // Each scan is a pass over the whole picture: hundreds would hold the game for seconds.
        PictureCase{"AJpegOf704Scans", Seed("every-bit.jpg"), PictureFault::Broken}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PictureChecks, APngKeepsItsPixelsThroughEncodingAndDecoding) {
    const PixelImage ramp = Ramp(12, 9);
    const auto decoded = DecodePicture(EncodePng(ramp));
    ASSERT_TRUE(std::holds_alternative<PixelImage>(decoded));
    EXPECT_EQ(std::get<PixelImage>(decoded).pixels, ramp.pixels);
}

// Three bands across the longer side: only the middle one may be left after the crop.
PixelImage Bands(int width, int height) {
    PixelImage image{width, height, {}};
    const bool across = width >= height;
    const int length = across ? width : height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int band = (across ? x : y) * 3 / length;
            image.pixels.push_back(band == 0 ? 0xFFFF0000u : band == 1 ? 0xFF00FF00u : 0xFF0000FFu);
        }
    }
    return image;
}

// The strongest channel of a pixel, 'r', 'g' or 'b', when the other two are faint: the
// scaling filter blends a little of a band's neighbour into its edge.
char Band(std::uint32_t pixel) {
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    const auto only = [](int strong, int a, int c) { return strong >= 200 && a <= 64 && c <= 64; };
    return only(r, g, b) ? 'r' : only(g, r, b) ? 'g' : only(b, r, g) ? 'b' : '?';
}

TEST(SquarePortrait, CutsTheLongerSidesEvenlyAndScalesTheMiddleSquare) {
    struct Case {
        int width, height, side;
        const char* corners;  // top left, top right, bottom left, bottom right
    };
    for (const Case c :
         {Case{300, 100, 32, "gggg"}, Case{90, 270, 128, "gggg"}, Case{60, 60, 128, "rbrb"}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const PixelImage portrait = SquarePortrait(Bands(c.width, c.height), c.side);
        ASSERT_EQ(portrait.width, c.side);
        ASSERT_EQ(portrait.height, c.side);
        const int last = c.side - 1;
        const std::string corners{Band(portrait.At(0, 0)), Band(portrait.At(last, 0)),
                                  Band(portrait.At(0, last)), Band(portrait.At(last, last))};
        EXPECT_EQ(corners, c.corners);
        EXPECT_EQ(Band(portrait.At(c.side / 2, c.side / 2)), 'g');
    }
}

}  // namespace
}  // namespace lantaro::art
