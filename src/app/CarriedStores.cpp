/*
 * Install copies the carried maps into new stores and Keep copies their saved content back, so the
 * two calls alternate around each world.
 */
#include "app/CarriedStores.h"

#include <memory>

#include "platform/World.h"

namespace lantaro {

void CarriedStores::Install(World& world) {
    auto secure = std::make_unique<MemoryPreferencesStore>(secure_);
    auto plain = std::make_unique<MemoryPreferencesStore>(plain_);
    // Taken before the moves below, which leave both unique_ptrs null.
    secureStore_ = secure.get();
    plainStore_ = plain.get();
    world.SetStores(std::move(secure), std::move(plain));
}

void CarriedStores::Keep() {
    if (secureStore_ && plainStore_) {
        secure_ = secureStore_->saved();
        plain_ = plainStore_->saved();
    }
    secureStore_ = nullptr;
    plainStore_ = nullptr;
}

}  // namespace lantaro
