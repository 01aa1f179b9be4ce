#include "platform/ScreenCover.h"

#include <algorithm>

#include "platform/CanvasFit.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/World.h"

namespace lantaro {

void ScreenCover::OnEnable() {
    Cover();
}

void ScreenCover::LateUpdate() {
    Cover();  // the window may have been resized or turned
}

void ScreenCover::Cover() {
    Image* image = gameObject().GetComponent<Image>();
    if (!image) {
        return;
    }
    const Screen& screen = world().screen();
    const float perUnit = CanvasFit(screen).pixelsPerUnit();
    if (perUnit <= 0) {
        return;
    }
    // Never smaller than the reference, as a screen of no size is still drawn at it.
    image->size = {std::max(static_cast<float>(screen.width) / perUnit, CanvasFit::kReference.x),
                   std::max(static_cast<float>(screen.height) / perUnit, CanvasFit::kReference.y)};
}

}  // namespace lantaro
