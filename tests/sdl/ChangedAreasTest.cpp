/*
 * Checks ChangedAreas, which compares the draw ops on show with those of the next frame and
 * returns the screen rectangles to paint again. The tests build op lists by hand, so no window or
 * renderer is needed. Each result is held from two sides: Contains proves that a changed place is
 * covered, and Covered limits how much is painted, so returning the whole screen for a small
 * change fails too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/ChangedAreas.h"

namespace lantaro {
namespace {

constexpr SDL_Rect kScreen{.x = 0, .y = 0, .w = 540, .h = 960};

// Stand-ins for textures: only their identity is compared.
SDL_Texture* Texture(std::uintptr_t id) {
    // The pointer refers to no real texture, so it must never be handed to SDL or dereferenced.
    // Distinct ids give distinct addresses, and an id of 1 or more is never null.
    return reinterpret_cast<SDL_Texture*>(id * 64);
}

DrawOp Op(int x, int y, int w = 60, int h = 60, std::uintptr_t texture = 1) {
    return DrawOp{.texture = Texture(texture),
                  .source = {},
                  .target = {.x = x, .y = y, .w = w, .h = h},
                  .modulation = {255, 255, 255, 255},
                  .angle = 0,
                  .flip = SDL_FLIP_NONE};
}

// One area must hold all of r; two areas that cover it between them do not count. Shared edges are
// accepted.
bool Contains(const std::vector<SDL_Rect>& areas, const SDL_Rect& r) {
    for (const SDL_Rect& a : areas) {
        if (a.x <= r.x && a.y <= r.y && a.x + a.w >= r.x + r.w && a.y + a.h >= r.y + r.h) {
            return true;
        }
    }
    return false;
}

// Pixels where areas overlap count once for each area, so this measures painting work, not the
// size of the union.
std::int64_t Covered(const std::vector<SDL_Rect>& areas) {
    std::int64_t sum = 0;
    for (const SDL_Rect& a : areas) {
        sum += static_cast<std::int64_t>(a.w) * a.h;
    }
    return sum;
}

TEST(ChangedAreasTest, MarksWhereAnOpWasAndWhereItIsAndNothingElse) {
    const std::vector<DrawOp> board{Op(0, 0, 540, 960, 9), Op(10, 10), Op(200, 300), Op(400, 700)};
    // Each copy differs from board[2] in one field and keeps its target, so a comparison that
    // skipped that field would return no areas and fail.
    DrawOp recoloured = board[2];
    recoloured.modulation.a = 128;
    DrawOp flipped = board[2];
    flipped.flip = SDL_FLIP_HORIZONTAL;
    DrawOp retextured = board[2];
    retextured.texture = Texture(2);
    DrawOp cropped = board[2];
    cropped.source = {.x = 0, .y = 0, .w = 30, .h = 60};
    struct Case {
        const char* what;
        std::vector<DrawOp> next;
        std::vector<SDL_Rect> mustCover;
    };
    const Case cases[] = {
        {"moved",
         {board[0], board[1], Op(205, 330), board[3]},
         {board[2].target, Op(205, 330).target}},
        {"recoloured", {board[0], board[1], recoloured, board[3]}, {board[2].target}},
        {"flipped", {board[0], board[1], flipped, board[3]}, {board[2].target}},
        {"retextured", {board[0], board[1], retextured, board[3]}, {board[2].target}},
        {"cropped", {board[0], board[1], cropped, board[3]}, {board[2].target}},
        {"gone", {board[0], board[1], board[2]}, {board[3].target}},
        {"appeared", {board[0], board[1], board[2], board[3], Op(300, 100)}, {Op(300, 100).target}},
        {"order swapped",
         {board[0], board[2], board[1], board[3]},
         {board[1].target, board[2].target}},
    };
    for (const Case& c : cases) {
        const auto areas = ChangedAreas(board, c.next, kScreen);
        ASSERT_FALSE(areas.empty()) << c.what;
        for (const SDL_Rect& r : c.mustCover) {
            EXPECT_TRUE(Contains(areas, r)) << c.what;
        }
        // Only the changed ops' squares, not the backdrop under everything.
        EXPECT_LE(Covered(areas), 2 * 75 * 60) << c.what;
    }
    // Two equal lists must give no area at all, not even an empty rectangle.
    EXPECT_TRUE(ChangedAreas(board, board, kScreen).empty());
}

TEST(ChangedAreasTest, ATurnedOpMarksEveryPixelItCanReach) {
    DrawOp turned = Op(100, 100, 100, 20);
    turned.angle = 45;
    const auto areas = ChangedAreas({}, {turned}, kScreen);
    ASSERT_EQ(areas.size(), 1u);
    // A 100 x 20 bar turned about its centre (150, 110) reaches 51 pixels from it.
    EXPECT_TRUE(Contains(areas, {.x = 99, .y = 59, .w = 102, .h = 102}));
}

TEST(ChangedAreasTest, AreasLieOnTheScreenAndJoinOnlyWhereThatPaintsLess) {
    // A piece half off the corner, two pieces overlapping at a corner, one off the screen, each
    // moving a pixel or ten.
    const std::vector<DrawOp> shown{Op(-30, -30), Op(100, 100), Op(130, 130), Op(600, 100)};
    const std::vector<DrawOp> next{Op(-20, -30), Op(101, 100), Op(131, 130), Op(610, 100)};
    const auto areas = ChangedAreas(shown, next, kScreen);
    ASSERT_EQ(areas.size(), 3u);
    for (const SDL_Rect& area : areas) {
        SDL_Rect inside;
        // The intersection can never be larger than the area, so equal pixel counts mean that
        // nothing was cut off.
        ASSERT_TRUE(SDL_IntersectRect(&area, &kScreen, &inside));
        EXPECT_EQ(inside.w * inside.h, area.w * area.h) << "off the screen";
    }
    // Each piece's old and new place as one; the two pieces apart, not as their 91 x 90 box.
    EXPECT_TRUE(Contains(areas, {.x = 0, .y = 0, .w = 40, .h = 30}));
    EXPECT_TRUE(Contains(areas, {.x = 100, .y = 100, .w = 61, .h = 60}));
    EXPECT_TRUE(Contains(areas, {.x = 130, .y = 130, .w = 61, .h = 60}));
    // Joining the two pieces would cost 91 * 90 = 8190 pixels against 2 * 61 * 60 = 7320 apart.
    EXPECT_EQ(Covered(areas), 40 * 30 + 2 * 61 * 60);
}

TEST(ChangedAreasTest, ChangesOverMostOfTheScreenRedrawItWhole) {
    std::vector<DrawOp> shown;
    std::vector<DrawOp> next;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            // Old and new places together fill 540 x 545 pixels, about 57 percent of the screen,
            // which must already give one full-screen area.
            shown.push_back(Op(col * 60, 100 + row * 60));
            next.push_back(Op(col * 60, 100 + row * 60 + 5));  // the whole board falls
        }
    }
    const auto areas = ChangedAreas(shown, next, kScreen);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].w, kScreen.w);
    EXPECT_EQ(areas[0].h, kScreen.h);
}

}  // namespace
}  // namespace lantaro
