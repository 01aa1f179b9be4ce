/*
 * Passes each frame's update to the network manager of its world.
 */
#include "online/NetworkPump.h"

#include "online/NetworkManager.h"
#include "platform/World.h"

namespace lantaro {

void NetworkPump::Update() {
    NetworkManager::Of(world()).Pump();
}

}  // namespace lantaro
