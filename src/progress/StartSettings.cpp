/*
 * Turns requested settings on in the saved data, by way of a callback that runs once that data has
 * loaded.
 */
#include "progress/StartSettings.h"

#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void StartSettings::TurnOn(World& world, bool tapToSwap, bool reducedMotion) {
    if (!tapToSwap && !reducedMotion) {
        return;
    }
    GamePlayerPrefsData& saved = world.statics().Get<GamePlayerPrefsData>();
    world.statics().Get<StartSettings>().loaded_ =
        saved.RegisterDataLoadedEvent([&saved, tapToSwap, reducedMotion] {
            // The or keeps a saved true when its flag was not asked for.
            saved.IsTapToSwapActive = saved.IsTapToSwapActive || tapToSwap;
            saved.IsReducedMotionActive = saved.IsReducedMotionActive || reducedMotion;
            saved.MarkChanged();
        });
}

}  // namespace lantaro
