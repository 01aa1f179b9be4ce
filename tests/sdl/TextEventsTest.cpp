// Typed text and editing keys from SDL, and text input following the focused field.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/Input.h"
#include "platform/sdl/SdlInput.h"
#include "sdl/HiddenWindowTest.h"

namespace lantaro::test {
namespace {

// Opens a window because SdlInput is built from a window and a renderer; the tests call it
// directly, without SDL's queue.
class TextEventsTest : public HiddenWindowTest {
  protected:
    void SetUp() override { OpenWindow("text", 720, 1280); }
    static SDL_Event Key(SDL_Keycode code, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }
};

TEST_F(TextEventsTest, TextAndEditingKeysArriveInOrderAndEscapeStaysTheBackKey) {
    SdlInput sdl(window, renderer);
    Input input;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // In UTF-8 the two signs take 2 + 3 bytes and a terminating zero, which fits the event's fixed
    // text array.
    std::strcpy(typed.text.text, "é测");
    // Six events give four typing entries: the text, two Backspaces and Enter from the keypad. The
    // letter key adds none, since letters come as text events, and Escape shows up as the back
    // key.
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
    // SDL may start with text input on, so it is turned off first; the next check then proves that
    // FollowTextArea started it.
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
