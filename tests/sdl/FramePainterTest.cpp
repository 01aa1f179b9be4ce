/*
 * Paints random frames through FramePainter on a real software renderer and reads the pixels back.
 * One test runs a painter that repaints just the changes beside one told to redraw everything, and
 * demands identical pixels after every step. The other checks how many pixels a paint touched.
 * Both feed frames through the fixture's Paint, which adds the ops in order, then paints, then
 * presents. The random engines have fixed seeds, so a failing frame comes back on the next run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/sdl/FramePainter.h"

namespace lantaro {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// A hidden window with the software renderer, offscreen, and a few textures: an opaque
// backdrop and pieces, one of them see-through.
class FramePainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("painter", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        backdrop = Striped(kWidth, kHeight, 0xFF203040, SDL_BLENDMODE_NONE);
        pieces = {Striped(30, 30, 0xFFE03020, SDL_BLENDMODE_BLEND),
                  Striped(44, 20, 0xFF20C040, SDL_BLENDMODE_BLEND),
                  Striped(25, 52, 0x802040F0, SDL_BLENDMODE_BLEND)};
    }
    // Runs even when an assertion in SetUp failed, so either pointer may still be null. The
    // renderer goes before the window it draws to.
    void TearDown() override {
        if (renderer) {
            SDL_DestroyRenderer(renderer);  // with its textures
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }

    // A picture with a pixel pattern, so a copy that lands a pixel off shows.
    SDL_Texture* Striped(int w, int h, Uint32 argb, SDL_BlendMode mode) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        std::vector<Uint32> pixels(static_cast<std::size_t>(w * h), argb);
        for (std::size_t i = 0; i < pixels.size(); i += 3) {
            // Flips the colour bits and leaves alpha alone, so 0xFF203040 becomes 0xFFDFCFBF and a
            // see-through piece stays evenly see-through.
            pixels[i] ^= 0x00FFFFFF;
        }
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(t, mode);
        return t;
    }

    std::vector<Uint32> Pixels() const {
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             kWidth * 4);
        return pixels;
    }

    // The backdrop, then `count` pieces placed, turned, faded and clipped at random, and some
    // fills.
    std::vector<DrawOp> Frame(std::mt19937& random, int count) const {
        // The backdrop is always op 0 and the random ops follow, so the result holds count + 1
        // ops.
        std::vector<DrawOp> ops{{.texture = backdrop,
                                 .source = {},
                                 .target = {.x = 0, .y = 0, .w = kWidth, .h = kHeight},
                                 .modulation = {255, 255, 255, 255},
                                 .angle = 0,
                                 .flip = SDL_FLIP_NONE}};
        for (int i = 0; i < count; ++i) {
            // Gives 0 to below - 1. Every call advances the shared engine, so adding, removing or
            // reordering calls changes all later ops for a given seed.
            const auto pick = [&](int below) { return static_cast<int>(random() % below); };
            // About one op in six is a fill: no texture, just a 40 x 25 box of grey with alpha
            // from 100 to 255.
            if (pick(6) == 0) {
                ops.push_back({.texture = nullptr,
                               .source = {},
                               .target = {.x = pick(kWidth), .y = pick(kHeight), .w = 40, .h = 25},
                               .modulation = {40, 40, 40, static_cast<Uint8>(100 + pick(156))},
                               .angle = 0,
                               .flip = SDL_FLIP_NONE});
                continue;
            }
            // The 3 must match the number of textures made in SetUp.
            SDL_Texture* piece = pieces[static_cast<std::size_t>(pick(3))];
            int w = 0;
            int h = 0;
            SDL_QueryTexture(piece, nullptr, nullptr, &w, &h);
            ops.push_back(
                {.texture = piece,
                 .source = {},
                 // Unscaled, as the game copies its pictures.
                 .target = {.x = pick(kWidth) - 20, .y = pick(kHeight) - 20, .w = w, .h = h},
                 .modulation = {255, 255, 255, static_cast<Uint8>(128 + pick(128))},
                 .angle = pick(4) == 0 ? static_cast<double>(pick(360)) : 0.0,
                 .flip = SDL_FLIP_NONE,
                 // Some stand in a scroll view, which cuts them at its edges.
                 .clip = pick(4) == 0 ? SDL_Rect{.x = 30, .y = 40, .w = 90, .h = 70} : SDL_Rect{}});
        }
        return ops;
    }

    void Paint(FramePainter& painter, const std::vector<DrawOp>& ops) {
        for (const DrawOp& op : ops) {
            painter.Add(op);
        }
        painter.Paint();
        painter.Present();
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* backdrop = nullptr;
    std::vector<SDL_Texture*> pieces;
};

TEST_F(FramePainterTest, PaintingOnlyTheChangesGivesTheSamePixelsAsPaintingAll) {
    FramePainter painter(window, renderer);
    FramePainter whole(window, renderer);
    std::mt19937 random(5);
    std::vector<DrawOp> frame = Frame(random, 40);
    for (int step = 0; step < 30; ++step) {
        // A few pieces move, fade or go each frame, as in play.
        for (int change = 0; change < 3; ++change) {
            // Op 0 of the one-piece frame is its backdrop, so [1] takes the new piece or fill. The
            // slot is drawn from 1 upwards to keep the backdrop in place.
            frame[1 + random() % (frame.size() - 1)] = Frame(random, 1)[1];
        }
        // Steps 9, 19 and 29 drop the topmost op, so the list shrinks from 41 to 38 and what lay
        // under the lost op must come back.
        if (step % 10 == 9) {
            frame.pop_back();
        }
        Paint(painter, frame);
        // Both painters share one renderer, so these pixels must be copied out before the second
        // one paints.
        const std::vector<Uint32> partial = Pixels();
        // Without this call the reference painter would also paint just the changes, and the two
        // could share the same mistake.
        whole.RedrawAll();
        Paint(whole, frame);
        ASSERT_EQ(partial, Pixels()) << "frame " << step;
    }
}

TEST_F(FramePainterTest, PaintsNothingWhenNothingChangedAndLittleForASmallChange) {
    FramePainter painter(window, renderer);
    std::mt19937 random(9);
    std::vector<DrawOp> frame = Frame(random, 40);
    Paint(painter, frame);
    EXPECT_EQ(painter.paintedPixels(), kWidth * kHeight);  // the first frame is painted whole
    Paint(painter, frame);
    EXPECT_EQ(painter.paintedPixels(), 0);
    // At alpha 0 the op itself shows nothing, yet its old place has to be repainted from the ops
    // around it.
    frame[5].modulation.a = 0;
    frame[5].angle = 0;
    Paint(painter, frame);
    // Expects exactly the op's own box, so the test relies on seed 9 placing op 5 wholly on the
    // screen. Another seed, or a changed draw in Frame, can break this.
    EXPECT_EQ(painter.paintedPixels(), frame[5].target.w * frame[5].target.h);
    // The ops are the same as in the last frame, so the full count can come from RedrawAll alone.
    painter.RedrawAll();
    Paint(painter, frame);
    EXPECT_EQ(painter.paintedPixels(), kWidth * kHeight);
}

}  // namespace
}  // namespace lantaro
