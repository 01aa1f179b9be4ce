/*
 * Looks up the gyroscope state among the given world's statics.
 */
#include "platform/Gyroscope.h"

#include "platform/World.h"

namespace lantaro {

Gyroscope& Gyroscope::Of(World& world) {
    return world.statics().Get<Gyroscope>();
}

}  // namespace lantaro
