/*
 * Tests a screen pixel against the interface: an open popup answers at once, otherwise the pixel
 * is converted to canvas units and compared with the scene's images until one catches it.
 */
#include "platform/InterfaceHit.h"

#include "platform/CanvasFit.h"
#include "platform/CanvasHit.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/PopupStack.h"
#include "platform/Scene.h"

namespace lantaro {

bool PointerOverInterface(const Scene& scene, const Screen& screen, Vec2 pixel) {
    if (PopupStack::Of(scene.world()).Topmost()) {
        return true;  // an open popup takes the whole screen's pointer
    }
    const Vec2 point = CanvasFit(screen).ToCanvas(pixel);
    for (const Component* c : scene.components()) {
        // Entries can be null, and the type check has to come before the static_cast below.
        if (!c || !c->Is<Image>() || !c->isActiveAndEnabled()) {
            continue;
        }
        const auto& image = static_cast<const Image&>(*c);
        if (image.raycastTarget && IsCanvasLayer(image.sortingLayerName) &&
            ImageContains(image, point)) {
            return true;
        }
    }
    return false;
}

}  // namespace lantaro
