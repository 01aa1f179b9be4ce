#pragma once

#include "platform/PreferencesStore.h"

namespace lantaro {

class World;

// The saved preferences of a scripted run, carried from one game to the next on `restart` as a
// device keeps them: what the stores last saved survives, what was never saved is lost.
class CarriedStores {
  public:
    // Gives the world stores that hold the content carried so far.
    void Install(World& world);
    // Takes the saved content of the world's stores; call before that world ends.
    void Keep();

  private:
    MemoryPreferencesStore::Map secure_;
    MemoryPreferencesStore::Map plain_;
    // The stores handed to the running world, which owns them.
    const MemoryPreferencesStore* secureStore_ = nullptr;
    const MemoryPreferencesStore* plainStore_ = nullptr;
};

}  // namespace lantaro
