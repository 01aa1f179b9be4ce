/*
 * Renders text with FontBook into plain surfaces and through TextCache into textures, and checks
 * size, colour and reuse without opening a window. The surface tests count white and black pixels
 * to tell letters from outline. The cache tests draw with a software renderer on a small surface,
 * which has to outlive the renderer, as the renderer has to outlive the cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/sdl/FontBook.h"
#include "platform/sdl/TextCache.h"

namespace lantaro {
namespace {

constexpr SDL_Color kWhite{.r = 255, .g = 255, .b = 255, .a = 255};
constexpr SDL_Color kBlack{.r = 0, .g = 0, .b = 0, .a = 255};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// How many pixels are nearly opaque and of the given brightness (0 black, 255 white).
int Count(const SDL_Surface& s, Uint8 brightness) {
    int count = 0;
    for (int y = 0; y < s.h; ++y) {
        // The pitch is a row's length in bytes and may exceed the width times 4, so the step is
        // made on bytes before the cast to pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            const Uint32 p = row[x];
            // In ARGB8888 the top byte is alpha and bits 8 to 15 are green, which stands for the
            // brightness because the texts are black and white. For 255 a green of 240 or more
            // counts; the alpha limit leaves out the soft edges of the letters.
            if ((p >> 24) > 240 && std::abs(static_cast<int>((p >> 8) & 0xFF) - brightness) < 16) {
                ++count;
            }
        }
    }
    return count;
}

class TextRenderTest : public ::testing::Test {
  protected:
    // Declared before the fonts, which are built from it: members are constructed in this order.
    Log log;
    FontBook fonts{log};
};

TEST_F(TextRenderTest, DrawsLatinAccentedAndChineseTextWithFallback) {
    struct Case {
        const char* text;
        int minWidthPerChar;  // a CJK sign is about as wide as the font is high
        int chars;
    };
    // Characters are counted as signs, not bytes. The four Chinese signs must be at least 36 * 4 =
    // 144 pixels wide and hold more than 20 * 4 = 80 white ones, so blank glyphs fail.
    const Case cases[] = {
        {"Level complete!", 10, 15},
        {"Niveau terminé — bravo", 10, 22},
        {"关卡完成", 36, 4},
        {"得分 1200", 18, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SurfacePtr text(fonts.Render(c.text, 40, kWhite, kBlack, 0));
        ASSERT_TRUE(text);
        // Count reads the pixels as 32-bit ARGB, so its result means something in this format
        // alone.
        EXPECT_EQ(text->format->format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_GE(text->w, c.minWidthPerChar * c.chars);
        EXPECT_GT(Count(*text, 255), 20 * c.chars);
    }
}

TEST_F(TextRenderTest, OutlineSurroundsTheLetters) {
    SurfacePtr plain(fonts.Render("Out of moves", 48, kWhite, kBlack, 0));
    SurfacePtr outlined(fonts.Render("Out of moves", 48, kWhite, kBlack, 4));
    ASSERT_TRUE(plain && outlined);
    // An outline of 4 adds 4 pixels on each side, so 8 to the width and to the height.
    EXPECT_EQ(outlined->w, plain->w + 8);
    EXPECT_EQ(outlined->h, plain->h + 8);
    // With an outline of 0 the black passed for it must leave no trace.
    EXPECT_EQ(Count(*plain, 0), 0);
    EXPECT_GT(Count(*outlined, 0), Count(*outlined, 255) / 2);
    EXPECT_GT(Count(*outlined, 255), 0);
}

TEST_F(TextRenderTest, NothingToDrawIsNoSurfaceAndBrokenTextStillDraws) {
    EXPECT_EQ(fonts.Render("", 40, kWhite, kBlack, 2), nullptr);
    EXPECT_EQ(fonts.Render("12", 0, kWhite, kBlack, 0), nullptr);
    // The bytes ff and fe never occur in UTF-8, and e4 b8 begins a three-byte sign that is cut
    // off.
    SurfacePtr broken(fonts.Render("ab\xff\xfe\xe4\xb8", 40, kWhite, kBlack, 2));
    EXPECT_TRUE(broken);
}

TEST_F(TextRenderTest, CacheKeepsOneTexturePerLookAndDropsUnusedOnes) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block destroys the cache before the renderer that its textures belong to.
        TextCache cache(renderer, fonts);
        const Color white = Color::White();
        const Color red{1, 0, 0, 1};
        const auto* first = cache.Get("1200", 30, white, {0, 0, 0, 1});
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(cache.Get("1200", 30, {1, 1, 1, 0.5f}, {0, 0, 0, 1}), first);  // a fade only
        EXPECT_NE(cache.Get("1200", 30, red, {0, 0, 0, 1}), first);
        EXPECT_NE(cache.Get("1200", 31, white, {0, 0, 0, 1}), first);
        EXPECT_EQ(cache.Get("", 30, white, {0, 0, 0, 1}), nullptr);
        // The white, the red and the larger text make three entries; the empty text takes the
        // fourth, though its result is null.
        EXPECT_EQ(cache.size(), 4u);
        // Just the first look is asked for in these frames. After the extra EndFrame below, the
        // others have gone kKeepFrames + 1 frames without use and the first a single one, so it
        // alone stays.
        for (std::uint64_t frame = 0; frame < TextCache::kKeepFrames; ++frame) {
            cache.Get("1200", 30, white, {0, 0, 0, 1});
            cache.EndFrame();
        }
        cache.EndFrame();
        EXPECT_EQ(cache.size(), 1u);
    }
    SDL_DestroyRenderer(renderer);
}

// A box's height makes a text that would take too many lines smaller, down to fewer lines
// when they fit, and leaves a text that fits at its size.
TEST_F(TextRenderTest, ATextTallerThanItsBoxIsDrawnSmallerToFitIt) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    {
        TextCache cache(renderer, fonts);
        const Color white = Color::White();
        struct Case {
            const char* text;
            int wrap;
            int height;
        };
        for (const Case& c : {Case{"How to play", 230, 60}, Case{"Comment jouer", 230, 60},
                              Case{"Avant de jouer, merci de lire et d'accepter nos conditions "
                                   "d'utilisation et notre politique de confidentialit\u00e9.",
                                   520, 180},
                              Case{"\u958b\u59cb\u904a\u6232\u524d\uff0c\u8acb\u95b1\u8b80"
                                   "\u4e26\u540c\u610f\u6211\u5011\u7684\u670d\u52d9",
                                   200, 50}}) {
            SCOPED_TRACE(c.text);
            // The same text with the wrap width alone, to compare with the boxed one; both results
            // are read below, so the second Get must leave the first valid.
            const auto* free = cache.Get(c.text, 36, white, {0, 0, 0, 0}, c.wrap);
            const auto* boxed = cache.Get(c.text, 36, white, {0, 0, 0, 0}, c.wrap, 1, c.height);
            ASSERT_NE(free, nullptr);
            ASSERT_NE(boxed, nullptr);
            EXPECT_GT(free->height, c.height);  // the case needs the box
            EXPECT_LE(boxed->height, c.height);
            EXPECT_LE(boxed->width, c.wrap);
            // The fitted size must be at least 18, half of the 36 asked for.
            EXPECT_GE(fonts.FitSize(c.text, 36, c.wrap, c.height) * 2, 36);  // still readable
        }
        const auto* fits = cache.Get("Play", 36, white, {0, 0, 0, 0}, 230, 1, 60);
        ASSERT_NE(fits, nullptr);
        EXPECT_EQ(fits->height, cache.Get("Play", 36, white, {0, 0, 0, 0}, 230)->height);
    }
    SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace lantaro
