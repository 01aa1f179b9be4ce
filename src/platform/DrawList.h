#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/TextLabel.h"

namespace lantaro {

class Scene;

// What a draw item shows: a world sprite, an interface picture with a fill, or a line of text.
enum class DrawKind { Sprite, Image, Text };

// One thing to draw. Items on the "UI" sorting layer that are images or texts are placed on the
// interface canvas (position in canvas units from its centre, y up); everything else is placed
// in the world through the camera.
struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    bool onCanvas = false;
    std::string sprite;  // the picture of a sprite or an image
    std::string text;    // UTF-8, for text
    Vec3 position;
    float rotation = 0;  // degrees, counter-clockwise
    Vec3 scale{1, 1, 1};
    Color color;
    Vec2 size;                  // an image's size in canvas units
    float fill = 1;             // the part of an image shown, from its left edge
    float fontSize = 0;         // canvas units, in the world too, so labels read alike
    Color outline{0, 0, 0, 0};  // transparent: no outline
    TextAlignment align = TextAlignment::Center;
    float wrapWidth = 0;  // canvas units, 0 for none
    float maxHeight = 0;  // canvas units, 0 for none
    // A canvas item inside a scroll view shows only within its viewport (canvas units, from the
    // canvas centre, y up); a clipped sprite only within its box of world units.
    bool clipped = false;
    Vec2 clipMin;
    Vec2 clipMax;
};

// The sorting layers, back to front. A layer name not in the table draws with "Default".
int SortingLayerIndex(std::string_view layerName);
// Whether images and texts of that layer sit on the interface canvas.
bool IsCanvasLayer(std::string_view layerName);

// Every visible sprite, image and text of the scene's active objects, back to front: by
// sorting layer, then sortingOrder, then depth (the camera looks along +z, so a smaller z is
// nearer and drawn later), then creation order. Built afresh each frame; it holds no reference
// into the scene.
std::vector<DrawItem> BuildDrawList(const Scene& scene);

}  // namespace lantaro
