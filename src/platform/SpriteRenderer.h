#pragma once

#include <string>
#include <vector>

#include "platform/BlockPool.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// Draws one picture, named as the art names it ("square", "block"), at its object's place.
// Drawing order: sorting layer, then order within the layer, then creation order.
class SpriteRenderer : public Component, public Pooled<SpriteRenderer> {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string picture, int order = 0)
        : sprite(std::move(picture)), sortingOrder(order) {}

    std::string sprite;
    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool visible = true;  // the renderer's own switch, kept apart from the component's lifecycle
    // When set, the picture shows only inside this box of world units (a board's mask).
    bool clipped = false;
    Vec2 clipMin;
    Vec2 clipMax;
    // When not empty, it shows only inside these boxes too, as a mask of several columns of
    // different heights takes; the picture is drawn once per box.
    struct ClipBox {
        Vec2 min;
        Vec2 max;
    };
    std::vector<ClipBox> clipBoxes;
};

}  // namespace lantaro
