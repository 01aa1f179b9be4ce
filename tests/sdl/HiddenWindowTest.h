#pragma once

// A hidden offscreen window with SDL's plain software renderer, for tests of the SDL backend.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

namespace lantaro::test {

class HiddenWindowTest : public ::testing::Test {
  protected:
    // Called from a test's SetUp; a failure there ends the test.
    void OpenWindow(const char* title, int width, int height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        // A plain software renderer, without the GL stack SDL would otherwise probe.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_TRUE(renderer) << SDL_GetError();
    }
    void TearDown() override {
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace lantaro::test
