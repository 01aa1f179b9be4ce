/*
 * Looks up the widgets' sound callbacks among the given world's statics.
 */
#include "platform/InterfaceSounds.h"

#include "platform/World.h"

namespace lantaro {

InterfaceSounds& InterfaceSounds::Of(World& world) {
    return world.statics().Get<InterfaceSounds>();
}

}  // namespace lantaro
