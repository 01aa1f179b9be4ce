#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace lantaro {

class Scene;

// One sprite to draw, in world space.
struct DrawItem {
    std::string sprite;
    Vec3 position;
    float rotation = 0;  // degrees, counter-clockwise
    Vec3 scale{1, 1, 1};
    Color color;
};

// The sorting layers, back to front. A layer name not in the table draws with "Default".
int SortingLayerIndex(std::string_view layerName);

// Every visible sprite of the scene's active objects, back to front: by sorting layer, then
// sortingOrder, then depth (the camera looks along +z, so a smaller z is nearer and drawn
// later), then creation order. Built afresh each frame; it holds no reference into the scene.
std::vector<DrawItem> BuildDrawList(const Scene& scene);

}  // namespace lantaro
