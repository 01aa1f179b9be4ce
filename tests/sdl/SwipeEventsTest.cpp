/*
 * Feeds made-up SDL mouse and touch events to a small board and checks that a whole swipe within
 * one frame swaps two pieces while a tap moves nothing. Mouse and Finger turn a world offset from
 * the corner piece into an event through Pixel; Frame queues the events, hands them to the board's
 * input and runs one frame. The tests then let a quarter second pass before they read the board
 * and its move count.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "match/BoardFromText.h"
#include "platform/Transform.h"
#include "platform/sdl/SdlInput.h"
#include "sdl/HiddenWindowTest.h"

namespace lantaro::test {
namespace {

// A window the size of the world's screen, so window points are the world's pixels.
class SwipeEventsTest : public HiddenWindowTest {
  protected:
    void SetUp() override {
        const Screen& screen = board.world().screen();
        OpenWindow("swipe", screen.width, screen.height);
    }

    // Where a world offset from the piece at (0, 0) lies on the screen.
    Vec2 Pixel(Vec2 offset) {
        // Reads the piece's place at the time of the call; the tests build their events before
        // Frame runs, so the offsets start from where the piece lay before the swipe.
        const Vec2 at = board.At(0, 0)->transform().position().xy();
        return board.world().camera().WorldToScreen(at + offset);
    }

    // Sends the events through SDL's queue and the backend's handler, then runs one frame,
    // as the game's loop does.
    void Frame(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) {
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        const SdlInput input(window, renderer);
        SDL_Event event;
        // The queue is emptied before the frame runs, so press, moves and release reach the game
        // together.
        while (SDL_PollEvent(&event)) {
            input.Handle(event, board.world().input());
        }
        board.runner().RunFrames(1);
    }

    SDL_Event Mouse(Uint32 type, Vec2 offset) {
        const Vec2 p = Pixel(offset);
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so just the member that belongs to the type is filled.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(p.x);
            event.motion.y = static_cast<Sint32>(p.y);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<Sint32>(p.x);
            event.button.y = static_cast<Sint32>(p.y);
        }
        return event;
    }

    SDL_Event Finger(Uint32 type, Vec2 offset) {
        const Vec2 p = Pixel(offset);
        const Screen& screen = board.world().screen();
        SDL_Event event{};
        event.type = type;
        // SDL gives touch positions as fractions of the window: pixel 180 on a 720 wide screen is
        // 0.25.
        event.tfinger.x = p.x / static_cast<float>(screen.width);
        event.tfinger.y = p.y / static_cast<float>(screen.height);
        return event;
    }

    // Dragging the 1 at (0, 0) right makes the row 1 1 1.
    TestBoard board{"1 0 1 1\n2 3 2 3\n", LevelText()};
};

constexpr Vec2 kRight{0.6f, 0};

TEST_F(SwipeEventsTest, AMouseSwipeWithinOneFrameSwaps) {
    Item* dragged = board.At(0, 0);
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, {}), Mouse(SDL_MOUSEMOTION, {0.3f, 0}),
           Mouse(SDL_MOUSEMOTION, kRight), Mouse(SDL_MOUSEBUTTONUP, kRight)});
    EXPECT_TRUE(board.lm().DragBlocked()) << "the swap starts on this frame";
    board.runner().RunSeconds(0.25);
    // The same object has to sit in column 1 now: the row 1 0 1 1 became 0 1 1 1.
    EXPECT_EQ(board.At(1, 0), dragged);
    EXPECT_EQ(board.lm().moveID, 1);
}

TEST_F(SwipeEventsTest, ATouchSwipeWithinOneFrameSwaps) {
    Item* dragged = board.At(0, 0);
    Frame({Finger(SDL_FINGERDOWN, {}), Finger(SDL_FINGERMOTION, kRight),
           Finger(SDL_FINGERUP, kRight)});
    board.runner().RunSeconds(0.25);
    EXPECT_EQ(board.At(1, 0), dragged);
    EXPECT_EQ(board.lm().moveID, 1);
}

TEST_F(SwipeEventsTest, ATapWithinOneFrameSwapsNothing) {
    Item* pressed = board.At(0, 0);
    // The release lies 0.04 off the press, against 0.6 for the swipes above.
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, {}), Mouse(SDL_MOUSEBUTTONUP, {0.04f, 0})});
    board.runner().RunSeconds(0.25);
    EXPECT_EQ(board.At(0, 0), pressed);
    EXPECT_EQ(board.lm().moveID, 0);
    EXPECT_FALSE(pressed->dragThis());
}

}  // namespace
}  // namespace lantaro::test
