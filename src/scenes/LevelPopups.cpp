#include "scenes/LevelPopups.h"

#include "platform/GameObject.h"
#include "progress/CanvasGlobal.h"

namespace lantaro {

void BuildLevelPopups(Scene& scene, GameObject& registry) {
    CanvasGlobal& popups = CanvasGlobal::Instance();
    popups.UIMenuPlay = BuildLevelStartPopup(scene, registry).handle();
    popups.UIMenuComplete = BuildLevelCompletePopup(scene, registry).handle();
    popups.UIMenuFailed = BuildLevelFailedPopup(scene, registry).handle();
    popups.UIPreFailed = BuildContinueOfferPopup(scene, registry).handle();
}

}  // namespace lantaro
