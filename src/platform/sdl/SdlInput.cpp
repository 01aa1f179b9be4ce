#include "platform/sdl/SdlInput.h"

#include "platform/Input.h"

namespace lantaro {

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
            if (event.drop.file) {
                input.ReportDroppedFile(event.drop.file);
                SDL_free(event.drop.file);
            }
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                input.Report({.phase = Phase::BackKey, .position = input.mousePosition()});
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace lantaro
