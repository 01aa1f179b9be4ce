/*
 * Keeps one sign-in flag per world and raises the matching event when it changes.
 */
#include "online/SocialSignIn.h"

#include "platform/World.h"

namespace lantaro {

SocialSignIn& SocialSignIn::Of(World& world) {
    return world.statics().Get<SocialSignIn>();
}

void SocialSignIn::SetSignedIn(bool signedIn) {
    if (signedIn == signedIn_) {
        return;
    }
    // Stored before the event is raised, so a handler asking IsSignedIn gets the new state.
    signedIn_ = signedIn;
    (signedIn ? OnSignIn : OnSignOut).Raise();
}

}  // namespace lantaro
