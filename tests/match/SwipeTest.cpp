/*
 * Feeds press, move and release events to the board in different groupings and checks that a swipe
 * counts by the path of the pointer, not by how its events are split over frames. Each case
 * reports one frame's events, runs that frame and goes on to the next, then looks at whether the
 * board is blocked by a swap and later whether the piece moved. A last test puts two whole swipes
 * into one frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardActions.h"

namespace lantaro::test {
namespace {

// A swipe as a backend reports it: the events that arrive before each frame, the pointer's
// offset from the pressed piece in world units.
struct Reported {
    Input::Phase phase;
    Vec2 offset;
};
struct SwipeCase {
    const char* name;
    // The outer list is the frames, the inner one the events waiting when that frame runs, in
    // order.
    std::vector<std::vector<Reported>> frames;
    bool swaps;
};

using P = Input::Phase;
// Well past the swipe threshold, which lies above the 0.08 of the short case.
constexpr Vec2 kRight{0.6f, 0};

class Swipe : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(Swipe, CountsHoweverTheEventsFallIntoFrames) {
    // Dragging the 1 at (0, 0) right makes the row 1 1 1.
    TestBoard board("1 0 1 1\n2 3 2 3\n", LevelText());
    Item* dragged = board.At(0, 0);
    // Taken before any event, so the offsets stay relative to where the piece was pressed even
    // once it slides.
    const Vec2 at = dragged->transform().position().xy();
    const Camera& camera = board.world().camera();
    for (const auto& frame : GetParam().frames) {
        for (const Reported& event : frame) {
            board.world().input().Report({event.phase, camera.WorldToScreen(at + event.offset)});
        }
        board.runner().RunFrames(1);
    }
    // A swap begins on the frame its drag passes the threshold.
    EXPECT_EQ(board.lm().DragBlocked(), GetParam().swaps);
    // Long enough for the swap to end, but short of the cascade that would remove the dragged
    // piece.
    board.runner().RunSeconds(0.25);
    EXPECT_EQ(board.At(1, 0) == dragged, GetParam().swaps);
    EXPECT_EQ(board.lm().moveID, GetParam().swaps ? 1 : 0);
}

// Releasing at 0.05 after a move to 0.6 still swaps: passing the threshold once is enough. In the
// last case the pointer moves first and is pressed where it already is, so it has not travelled
// since the press.
INSTANTIATE_TEST_SUITE_P(
    SubFrame, Swipe,
    ::testing::Values(
        SwipeCase{"PressMoveReleaseInOneFrame",
                  {{{P::Press, {}}, {P::Move, {0.3f, 0}}, {P::Move, kRight}, {P::Release, kRight}}},
                  true},
        SwipeCase{
            "PressAndReleaseAwayWithoutAMove", {{{P::Press, {}}, {P::Release, kRight}}}, true},
        SwipeCase{"PressThenMoveAndReleaseNextFrame",
                  {{{P::Press, {}}}, {{P::Move, kRight}, {P::Release, kRight}}},
                  true},
        SwipeCase{"PressAndMoveThenRelease",
                  {{{P::Press, {}}, {P::Move, kRight}}, {{P::Release, kRight}}},
                  true},
        SwipeCase{"ReleasedBackOnThePieceAfterPassingTheThreshold",
                  {{{P::Press, {}}, {P::Move, kRight}, {P::Release, {0.05f, 0}}}},
                  true},
        SwipeCase{"TooShortInOneFrame",
                  {{{P::Press, {}}, {P::Move, {0.08f, 0}}, {P::Release, {0.08f, 0}}}},
                  false},
        SwipeCase{"MovedBeforeThePress", {{{P::Move, kRight}, {P::Press, kRight}}}, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Row 2 would make a line too: 0 1 0 0 becomes 1 0 0 0. A move count of 1 therefore means the
// second swipe was refused, not that it was tried and slid back.
TEST(Swipe, ASecondSwipeInTheSameFrameIsRefusedWhileTheFirstSwaps) {
    TestBoard board("1 0 1 1\n2 3 2 3\n0 1 0 0\n", LevelText());
    const Camera& camera = board.world().camera();
    Input& input = board.world().input();
    const Vec2 first = board.At(0, 0)->transform().position().xy();
    const Vec2 second = board.At(0, 2)->transform().position().xy();
    for (const Vec2 at : {first, second}) {
        input.Report({P::Press, camera.WorldToScreen(at)});
        input.Report({P::Move, camera.WorldToScreen(at + kRight)});
        input.Report({P::Release, camera.WorldToScreen(at + kRight)});
    }
    // All six events are waiting when this one frame runs.
    board.runner().RunFrames(1);
    board.runner().RunSeconds(0.25);
    EXPECT_EQ(board.lm().moveID, 1);
}

}  // namespace
}  // namespace lantaro::test
