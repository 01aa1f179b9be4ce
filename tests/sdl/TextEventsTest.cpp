// Typed text and editing keys from SDL, and text input following the focused field.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/Input.h"
#include "platform/sdl/SdlInput.h"

namespace lantaro::test {
namespace {

class TextEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = SDL_CreateWindow("text", 0, 0, 720, 1280, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_TRUE(renderer) << SDL_GetError();
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    static SDL_Event Key(SDL_Keycode code, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(TextEventsTest, TextAndEditingKeysArriveInOrderAndEscapeStaysTheBackKey) {
    SdlInput sdl(window, renderer);
    Input input;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "é测");
    for (const SDL_Event& event : {typed, Key(SDLK_BACKSPACE), Key(SDLK_BACKSPACE, true),
                                   Key(SDLK_KP_ENTER), Key(SDLK_a), Key(SDLK_ESCAPE)}) {
        sdl.Handle(event, input);
    }
    input.BeginFrame();
    ASSERT_EQ(input.typing().size(), 4u);
    EXPECT_EQ(input.typing()[0].phase, Input::Phase::Text);
    EXPECT_EQ(input.typing()[0].text, "é测");
    EXPECT_EQ(input.typing()[1].key, Input::Key::Backspace);
    EXPECT_EQ(input.typing()[2].key, Input::Key::Backspace);  // a held key repeats
    EXPECT_EQ(input.typing()[3].key, Input::Key::Enter);
    EXPECT_TRUE(input.backKeyPressed());
    EXPECT_TRUE(input.pointerEvents().empty());
}

TEST_F(TextEventsTest, TextInputRunsOnlyWhileAFieldHasTheFocus) {
    SdlInput sdl(window, renderer);
    Input input;
    SDL_StopTextInput();
    input.SetTextArea(Input::TextArea{.topLeft = {100, 200}, .size = {400, 80}});
    sdl.FollowTextArea(input);
    EXPECT_TRUE(SDL_IsTextInputActive());
    input.SetTextArea(std::nullopt);
    sdl.FollowTextArea(input);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace lantaro::test
