#pragma once

#include "platform/Event.h"

namespace lantaro {

class World;

// Whether a social account is signed in, and the events of signing in and out, as the online
// layer reports them. Offline (the default) nobody is signed in and the events never come.
class SocialSignIn {
  public:
    static SocialSignIn& Of(World& world);

    bool IsSignedIn() const { return signedIn_; }
    // Called by the online layer; raises the matching event when the state changes.
    void SetSignedIn(bool signedIn);

    Event<> OnSignIn;
    Event<> OnSignOut;

  private:
    bool signedIn_ = false;
};

}  // namespace lantaro
