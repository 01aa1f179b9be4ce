#include "platform/ApplicationEvents.h"

#include "platform/World.h"

namespace lantaro {

ApplicationEvents& ApplicationEvents::Of(World& world) {
    return world.statics().Get<ApplicationEvents>();
}

}  // namespace lantaro
