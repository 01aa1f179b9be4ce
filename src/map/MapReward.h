#pragma once

#include <cstdint>

#include "map/BuildingRewardType.h"
#include "map/BuildingStatus.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Animation;

// The reward floating above a building, and the one being handed out, which the map reward
// popup reads.
class MapReward : public Component {
  public:
    using BuildingRewardType = lantaro::BuildingRewardType;

    BuildingRewardType BuildingReward = BuildingRewardType::none;
    std::int32_t BuildingRewardCount = 0;

    static BuildingRewardType& CurrentBuildingReward();
    static std::int32_t& CurrentBuildingRewardCount();

    void SetStatus(BuildingStatus status);
    void RevealStatus(BuildingStatus status);
    // Switches its player and its children on or off.
    void Show(bool toggle);
    void Appear();
    void PlayIdle();
    // Hands the reward out: kept in the saved data at once, the popup opens a moment later.
    void GetReward();

  protected:
    void OnCreate() override;

  private:
    void Play(const char* clip);
    Routine OpenPopupAfter(double seconds);

    Handle<Animation> animator_;
};

}  // namespace lantaro
