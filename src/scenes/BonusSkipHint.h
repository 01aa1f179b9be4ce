#pragma once

namespace lantaro {

class GameObject;
class Scene;

// The hint under the board that a tap skips the bonus show ("TapToSkip", hidden until the
// show starts).
void BuildBonusSkipHint(Scene& scene, GameObject& canvas);

}  // namespace lantaro
