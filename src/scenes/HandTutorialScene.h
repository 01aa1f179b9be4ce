#pragma once

namespace lantaro {

class GameObject;
class Scene;

// The first level's hand tutorial under the level's object: a darkening overlay over the board
// with the hand on it, hidden until the tutorial shows a move.
void BuildHandTutorial(Scene& scene, GameObject& level);

}  // namespace lantaro
