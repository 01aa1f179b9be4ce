/*
 * Translates SDL window events into reports on a shared Input, and keeps the system's text entry
 * in step with the focused text field. Handle takes one event at a time and turns its position
 * into renderer pixels before reporting it. FollowTextArea goes the other way, reading the text
 * area from the Input and passing it to SDL in window points. Both depend on PixelsPerPoint, which
 * is measured afresh at each use, so a window moved to another screen needs no notice.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/Input.h"

namespace lantaro {

namespace {

// Letters and other printing keys give None, because what they type arrives separately as
// SDL_TEXTINPUT; reporting them here too would double it.
Input::Key EditingKey(SDL_Keycode code) {
    using Key = Input::Key;
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return Key::None;
    }
}

}  // namespace

void SdlInput::FollowTextArea(const Input& input) {
    const std::optional<Input::TextArea>& area = input.textArea();
    // An unchanged area ends here, so calling this every frame does not restart text input or send
    // SDL the same rectangle again.
    if (area == shownArea_) {
        return;
    }
    if (!area) {
        SDL_StopTextInput();  // a phone puts its keyboard away
    } else {
        // SDL wants window points while the area is in pixels: at 2 pixels per point, a left edge
        // at 300 becomes 150.
        const float scale = PixelsPerPoint();
        SDL_Rect rect{
            static_cast<int>(area->topLeft.x / scale), static_cast<int>(area->topLeft.y / scale),
            static_cast<int>(area->size.x / scale), static_cast<int>(area->size.y / scale)};
        SDL_SetTextInputRect(&rect);
        // Going from one field straight to another only moves the rectangle; text input is already
        // on.
        if (!shownArea_) {
            SDL_StartTextInput();
        }
    }
    shownArea_ = area;
}

// The widths alone give the scale, used for both axes: 1600 pixels over 800 points is 2. A window
// with no width counts as 1, which avoids dividing by zero.
float SdlInput::PixelsPerPoint() const {
    int points = 0;
    int pixels = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GetRendererOutputSize(renderer_, &pixels, nullptr);
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

bool SdlInput::Handle(const SDL_Event& event, Input& input) const {
    using Phase = Input::Phase;
    const auto mouse = [&](Phase phase, int x, int y) {
        const float scale = PixelsPerPoint();
        input.Report({.phase = phase, .position = {x * scale, y * scale}});
    };
    // SDL gives finger positions as fractions of the window, so they are multiplied by the output
    // size, not by the point scale: 0.25 across 1200 pixels is 300.
    const auto finger = [&](Phase phase, const SDL_TouchFingerEvent& touch) {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        input.Report({.phase = phase, .position = {touch.x * w, touch.y * h}});
    };
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive on their own as finger events; skip their mouse copies.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Press : Phase::Release,
                      event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                mouse(Phase::Move, event.motion.x, event.motion.y);
            }
            break;
        case SDL_FINGERDOWN:
            finger(Phase::Press, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            finger(Phase::Move, event.tfinger);
            break;
        case SDL_FINGERUP:
            finger(Phase::Release, event.tfinger);
            break;
        case SDL_DROPFILE:
            // The application owns the dropped path and must release it with SDL_free, after the
            // report has read it.
            if (event.drop.file) {
                input.ReportDroppedFile(event.drop.file);
                SDL_free(event.drop.file);
            }
            break;
        case SDL_KEYDOWN:
            // A repeated Escape or back key fails this test and then maps to None below, so
            // holding it reports BackKey once.
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                input.Report({.phase = Phase::BackKey, .position = input.mousePosition()});
            } else if (const Input::Key key = EditingKey(event.key.keysym.sym);
                       key != Input::Key::None) {
                // Held editing keys repeat, as a held Backspace should.
                input.Report({.phase = Phase::Key, .position = input.mousePosition(), .key = key});
            }
            break;
        case SDL_TEXTINPUT:
            input.Report(
                {.phase = Phase::Text, .position = input.mousePosition(), .text = event.text.text});
            break;
        default:
            break;
    }
    return true;
}

}  // namespace lantaro
