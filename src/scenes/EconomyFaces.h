#pragma once

namespace lantaro {

class GameObject;
class Scene;

// The economy's faces: the lives and gems bar on the map, and the life shop, gem shop, boost
// shop, reward and no-video popups under the popup registry (closed), registered there.
void BuildEconomyBar(Scene& scene, GameObject& map);
void BuildShopPopups(Scene& scene, GameObject& popups);

}  // namespace lantaro
