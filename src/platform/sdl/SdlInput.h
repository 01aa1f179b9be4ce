#pragma once

#include <optional>

#include <SDL.h>

#include "platform/Input.h"

namespace lantaro {

// Turns SDL events into the world's pointer and back key, in drawable pixels (which differ
// from window points on high-density screens).
class SdlInput {
  public:
    SdlInput(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    // Reports the event to the input; returns false when the player closed the window.
    bool Handle(const SDL_Event& event, Input& input) const;
    // Starts text input (a phone's keyboard) while a text field has the focus, placed by it,
    // and stops it after.
    void FollowTextArea(const Input& input);

  private:
    float PixelsPerPoint() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::optional<Input::TextArea> shownArea_;
};

}  // namespace lantaro
