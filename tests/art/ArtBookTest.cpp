/*
 * Checks that ArtBook draws the game's pictures by name at any asked size, and that a PNG in an
 * override folder takes the place of the drawn one. The drawn pictures are judged by measures
 * taken from their pixels, such as coverage, silhouette and contrast, so their details can change
 * without breaking a test. The override tests work in a folder of their own and watch the log for
 * warnings.
 */
#include "art/ArtBook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "art/Palette.h"
#include "platform/Log.h"

namespace lantaro {
namespace {

// Share of pixels that are not fully transparent.
double Coverage(const PixelImage& image) {
    // Alpha is the top byte of a pixel, so shifting by 24 leaves it alone. Faint pixels count as
    // much as solid ones.
    std::size_t opaque = 0;
    for (std::uint32_t p : image.pixels) {
        opaque += (p >> 24) != 0;
    }
    return static_cast<double>(opaque) / static_cast<double>(image.pixels.size());
}

// The size 37 x 53 is neither square nor round, so a swapped width and height or a fixed size
// would show. The coverage floor catches pictures that come out blank or nearly so.
TEST(ArtBookTest, DrawsEveryPictureTheGameNamesAtTheAskedSize) {
    Log log;
    const ArtBook art({}, log);
    const struct {
        const char* name;
        double minCoverage;  // frame pieces and wire are mostly see-through by design
    } cases[] = {
        {"square", 0.95},
        {"square_dark", 0.95},
        {"block", 0.8},
        {"block_double", 0.6},
        {"wire", 0.5},
        {"solid", 0.8},
        {"undestroyable", 0.9},
        {"thriving", 0.6},
        {"outline_straight_a", 0.9},
        {"outline_straight_b", 0.9},
        {"outline_inner_corner", 0.3},
        {"outline_outer_corner", 0.9},
        {"arrow_ingredients", 0.2},
        {"item_0", 0.4},
        {"item_3_striped_h", 0.3},
        {"item_4_striped_v", 0.4},
        {"item_5_package", 0.3},
        {"bomb", 0.4},
        {"ingredient_1", 0.2},
        {"ingredient_2", 0.3},
        {"time_bonus", 0.4},
        {"BombVFX", 0.2},
        {"StripesVFX", 0.2},
        {"KnitballVFX", 0.1},
        {"backdrop", 1.0},
        {"hud_panel", 0.95},
        {"bar_track", 0.7},
        {"bar_fill", 0.5},
        {"star_marker", 0.3},
        {"star_lit", 0.3},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(art.WorldSize(c.name)) << c.name;
        const PixelImage image = art.Draw(c.name, 37, 53);
        ASSERT_EQ(image.width, 37) << c.name;
        ASSERT_EQ(image.height, 53) << c.name;
        EXPECT_GE(Coverage(image), c.minCoverage) << c.name;
    }
}

// Pieces must be told apart without their colour, so each picture is reduced to its outline before
// it is compared.
TEST(ArtBookTest, EachColourHasItsOwnShape) {
    Log log;
    const ArtBook art({}, log);
    std::vector<PixelImage> silhouettes;
    for (int color = 0; color < 6; ++color) {
        PixelImage image = art.Draw("item_" + std::to_string(color), 48, 48);
        for (std::uint32_t& p : image.pixels) {
            // Alpha 200 becomes 1 and alpha 90 becomes 0, and the colour is dropped. Two pieces
            // that differ only in colour would end up equal here.
            p = (p >> 24) > 128 ? 1 : 0;
        }
        // Each outline is compared with those before it, which covers all 15 pairs of the six.
        for (const PixelImage& other : silhouettes) {
            EXPECT_NE(image.pixels, other.pixels) << "item_" << color;
        }
        silhouettes.push_back(std::move(image));
    }
}

// Splits a pixel into channels from 0 to 1: 0xFFFF8000 gives red 1, green about 0.5 and blue 0.
// Alpha is ignored, so this fits opaque pixels only.
art::Rgb ColourOf(std::uint32_t pixel) {
    return {.r = ((pixel >> 16) & 0xFF) / 255.0,
            .g = ((pixel >> 8) & 0xFF) / 255.0,
            .b = (pixel & 0xFF) / 255.0};
}

// The ribbon is what the package adds to the plain piece: it has to stand out from the piece
// it is tied round, on every colour.
TEST(ArtBookTest, EveryPackagesRibbonStandsOutFromItsPiece) {
    Log log;
    const ArtBook art({}, log);
    for (int color = 0; color < 6; ++color) {
        const std::string name = "item_" + std::to_string(color);
        const PixelImage plain = art.Draw(name, 96, 96);
        const PixelImage package = art.Draw(name + "_package", 96, 96);
        double contrast = 0;
        int ribbon = 0;
        for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
            const std::uint32_t under = plain.pixels[i];
            const std::uint32_t over = package.pixels[i];
            // Ribbon pixels are found as those that changed between the two pictures. Both must be
            // fully opaque, which leaves out soft edges, where the colour is mixed with
            // transparency.
            if ((under >> 24) == 0xFF && (over >> 24) == 0xFF && under != over) {
                contrast += art::Contrast(ColourOf(under), ColourOf(over));
                ++ribbon;
            }
        }
        // At least 461 of the 9216 pixels must have changed. This also keeps the division below
        // from dividing by zero.
        ASSERT_GT(ribbon, 96 * 96 / 20) << name;
        // The average over the ribbon counts, so single pixels may have less contrast.
        EXPECT_GE(contrast / ribbon, 2.0) << name;
    }
}

TEST(ArtBookTest, UnknownNamesDrawNothing) {
    Log log;
    const ArtBook art({}, log);
    EXPECT_FALSE(art.WorldSize("item_9"));
    EXPECT_TRUE(art.Draw("item_9", 10, 10).pixels.empty());
}

class ArtOverrideTest : public ::testing::Test {
  protected:
    // Named after the running test, so that the tests of this fixture do not share files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("lantaro_art_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Log log;
    // Declared after log because members are initialised in order and this one is given log.
    LogCapture capture{log};

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ArtOverrideTest, APngOfTheSameNameReplacesTheDrawnPicture) {
    // A 2 x 1 opaque green PNG, written by the art's own renderer.
    Log quiet;
    const ArtBook drawn({}, quiet);
    // Built before square.png is written, so the test also shows that a picture is picked up after
    // the book was constructed.
    const ArtBook replaced(dir, log);
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 1);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0, 1, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        ASSERT_EQ(cairo_surface_write_to_png(s, (dir / "square.png").c_str()),
                  CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
    }
    const PixelImage image = replaced.Draw("square", 8, 8);
    // Opaque green as alpha, red, green, blue. The next check makes sure that the drawn square is
    // not green itself.
    EXPECT_EQ(image.At(4, 4), 0xFF00FF00u);
    EXPECT_NE(drawn.Draw("square", 8, 8).At(4, 4), 0xFF00FF00u);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ArtOverrideTest, ABrokenPngFallsBackToTheDrawnPictureWithALogLine) {
    std::ofstream(dir / "block.png") << "not a png";
    Log quiet;
    const ArtBook drawn({}, quiet);
    // Only this book writes to the captured log; the other has a quiet one, so the single line
    // expected below must come from here.
    const ArtBook replaced(dir, log);
    EXPECT_EQ(replaced.Draw("block", 16, 16).pixels, drawn.Draw("block", 16, 16).pixels);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(capture.lines()[0].text.find("block.png"), std::string::npos);
}

}  // namespace
}  // namespace lantaro
