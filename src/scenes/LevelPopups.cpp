/*
 * Builds the popups around a level and keeps a handle to each in the CanvasGlobal singleton, where
 * code such as LevelRoundTrip and LevelStartAtOnce finds them later without knowing how they were
 * built.
 */
#include "scenes/LevelPopups.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"

namespace lantaro {

void BuildLevelPopups(World& world, GameObject& registry) {
    Scene& scene = world.scene();
    CanvasGlobal& popups = CanvasGlobal::Instance();
    popups.UIMenuPlay = BuildLevelStartPopup(world, registry).handle();
    popups.UIMenuComplete = BuildLevelCompletePopup(scene, registry).handle();
    popups.UIMenuFailed = BuildLevelFailedPopup(scene, registry).handle();
    popups.UIPreFailed = BuildContinueOfferPopup(scene, registry).handle();
    popups.UIBoostInfo = BuildBoostInfoPopup(scene, registry).handle();
}

}  // namespace lantaro
