/*
 * Holds a world's two advert services, which start as one shared NoAdverts object so that the
 * accessors have something to dereference before Install.
 */
#include "platform/AdvertServices.h"

#include "platform/NoAdverts.h"
#include "platform/World.h"

namespace lantaro {

AdvertServices::AdvertServices() {
    const auto none = std::make_shared<NoAdverts>();
    videoAds_ = none;
    mobileAds_ = none;
}

AdvertServices& AdvertServices::Of(World& world) {
    return world.statics().Get<AdvertServices>();
}

// Replaces both at once. Neither may be null, since the accessors dereference them unchecked.
void AdvertServices::Install(std::shared_ptr<AdvertService> videoAds,
                             std::shared_ptr<AdvertService> mobileAds) {
    videoAds_ = std::move(videoAds);
    mobileAds_ = std::move(mobileAds);
}

}  // namespace lantaro
