#pragma once

#include <memory>

#include "platform/AdvertService.h"

namespace lantaro {

class World;

// The two advertising services of a world: the video-advert service and the mobile-ads
// service. Both are "none" until the program installs its own; one provider may stand in for
// both.
class AdvertServices {
  public:
    AdvertServices();

    static AdvertServices& Of(World& world);

    AdvertService& videoAds() { return *videoAds_; }
    AdvertService& mobileAds() { return *mobileAds_; }
    void Install(std::shared_ptr<AdvertService> videoAds, std::shared_ptr<AdvertService> mobileAds);

  private:
    std::shared_ptr<AdvertService> videoAds_;
    std::shared_ptr<AdvertService> mobileAds_;
};

}  // namespace lantaro
