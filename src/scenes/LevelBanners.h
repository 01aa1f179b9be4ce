#pragma once

#include <vector>

#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class Scene;

// The banners of a level, large outlined words across the board: "No more matches", the
// complete and pre-complete banners, and the failed banner naming the limit that ran out.
// All start hidden; the level controller shows them by name. Returns the praise captions of
// long cascades ("gratzWord" popups, which hide once shown).
std::vector<Handle<GameObject>> BuildLevelBanners(Scene& scene, GameObject& canvas);

}  // namespace lantaro
