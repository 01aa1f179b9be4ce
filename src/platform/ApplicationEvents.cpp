/*
 * Ends a run by raising the quitting event and then saving both preferences stores, so that what
 * handlers write is saved too.
 */
#include "platform/ApplicationEvents.h"

#include "platform/World.h"

namespace lantaro {

ApplicationEvents& ApplicationEvents::Of(World& world) {
    return world.statics().Get<ApplicationEvents>();
}

void ApplicationEvents::Quit(World& world) {
    Of(world).quitting.Raise();
    bool saved = world.secureStore().Save();
    // Save comes before `saved` in the expression, so the plain store is written even if the
    // secure one failed.
    saved = world.plainStore().Save() && saved;
    if (!saved) {
        world.log().Error("Quitting: the preferences could not be saved");
    }
}

}  // namespace lantaro
