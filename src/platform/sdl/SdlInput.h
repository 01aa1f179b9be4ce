#pragma once

#include <SDL.h>

namespace lantaro {

class Input;

// Turns SDL events into the world's pointer and back key, in drawable pixels (which differ
// from window points on high-density screens).
class SdlInput {
  public:
    SdlInput(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    // Reports the event to the input; returns false when the player closed the window.
    bool Handle(const SDL_Event& event, Input& input) const;

  private:
    float PixelsPerPoint() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

}  // namespace lantaro
