/*
 * Turns a swap or a tap into pointer events and queues them in the world's input. Points are
 * worked out in world units first and then mapped to the screen by the camera, so the length of a
 * drag follows the board and not the window.
 */
#include "sim/ScriptedDrag.h"

#include "level/Square.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kDragLength = 0.6f;  // half a square: well past the 0.1-unit drag threshold

// Any letter other than L, R and U gives a drag downwards.
Vec2 DragOffset(char dir) {
    switch (dir) {
        case 'L':
            return {-kDragLength, 0};
        case 'R':
            return {kDragLength, 0};
        case 'U':
            return {0, kDragLength};  // row 0 is the top row, world y grows upwards
        default:
            return {0, -kDragLength};
    }
}

}  // namespace

void QueueDrag(World& world, const Square& square, char dir) {
    const Vec2 at = square.transform().position().xy();
    // From a square at (2, 3), 'U' leads to (2, 3.6).
    const Vec2 to = at + DragOffset(dir);
    Input& input = world.input();
    const Camera& camera = world.camera();
    input.Queue({Input::Phase::Press, camera.WorldToScreen(at)});
    input.Queue({Input::Phase::Move, camera.WorldToScreen(to)});
    input.Queue({Input::Phase::Release, camera.WorldToScreen(to)});
}

void QueueTap(World& world, const Square& square) {
    const Vec2 screen = world.camera().WorldToScreen(square.transform().position().xy());
    world.input().QueueTogether({{Input::Phase::Press, screen}, {Input::Phase::Release, screen}});
}

}  // namespace lantaro
