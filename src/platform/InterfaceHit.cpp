#include "platform/InterfaceHit.h"

#include <cmath>

#include "platform/CanvasFit.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"

namespace lantaro {

bool PointerOverInterface(const Scene& scene, const Screen& screen, Vec2 pixel) {
    const Vec2 point = CanvasFit(screen).ToCanvas(pixel);
    for (const Component* c : scene.components()) {
        if (!c || !c->Is<Image>() || !c->isActiveAndEnabled()) {
            continue;
        }
        const auto& image = static_cast<const Image&>(*c);
        if (!image.raycastTarget || !IsCanvasLayer(image.sortingLayerName)) {
            continue;
        }
        const Vec3 centre = image.transform().position();
        const Vec3 scale = image.transform().lossyScale();
        if (std::fabs(point.x - centre.x) <= image.size.x * std::fabs(scale.x) * 0.5f &&
            std::fabs(point.y - centre.y) <= image.size.y * std::fabs(scale.y) * 0.5f) {
            return true;
        }
    }
    return false;
}

}  // namespace lantaro
