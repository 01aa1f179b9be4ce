#pragma once

#include <SDL.h>

namespace lantaro {

// One copy of a texture onto the screen as the drawer resolved it, or with no texture a fill of
// the target in the modulation colour (blended by its alpha). A frame is a list of these; two
// frames' lists tell which pixels can differ between them.
struct DrawOp {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};  // a width of 0: the whole texture
    SDL_Rect target{};
    SDL_Color modulation{255, 255, 255, 255};  // colour and alpha the texture is multiplied by
    double angle = 0;                          // degrees clockwise about the target's centre
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Rect clip{};  // a width of 0: not clipped; else nothing outside it is touched

    bool operator==(const DrawOp& other) const;
};

// Every pixel the op can touch: its target, or the square about the target's centre that holds
// it at any angle, within its clip.
SDL_Rect Bounds(const DrawOp& op);

}  // namespace lantaro
