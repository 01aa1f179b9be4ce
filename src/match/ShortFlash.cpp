#include "match/ShortFlash.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void ShortFlash::LateUpdate() {
    if (!GamePlayerPrefsData::Instance().IsReducedMotionActive) {
        return;
    }
    // The animation set this frame's alpha in its update; a fade from 1 to 0 now ends halfway.
    if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) {
        sprite->color.a = std::clamp(2 * sprite->color.a - 1, 0.0f, 1.0f);
    }
}

}  // namespace lantaro
