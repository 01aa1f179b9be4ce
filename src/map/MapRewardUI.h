#pragma once

#include "map/BuildingRewardType.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class GameObject;
class Image;
class TextLabel;

// The map reward popup: the reward a finished building hands out, taken as it is or, for a
// rewarded advert watched to the end, doubled first. A reward of five lives or more is not
// doubled.
class MapRewardUI : public Component {
  public:
    Handle<GameObject> NormalReward;
    Handle<GameObject> NormalRewardGlow;
    Handle<Image> NormalRewardImage;
    Handle<TextLabel> NormalRewardCount;
    Handle<GameObject> OrText;
    Handle<GameObject> BetterReward;
    Handle<Image> BetterRewardImage;
    Handle<TextLabel> BetterRewardCount;
    // Where the normal reward stands when it is offered alone, and beside the better one.
    Vec3 normalRewardAloneAt;
    Vec3 normalRewardPairedAt;
    BuildingRewardType mapRewardType = BuildingRewardType::none;
    int mapRewardValue = 0;

    // The popup's two buttons.
    void GetNormalReward();
    void GetBetterReward();
    void RedeemRewardValue(int value);
    int CalculateBetterRewardValue() const { return mapRewardValue * 2; }
    bool betterOffered() const { return betterOffered_; }

  protected:
    void OnEnable() override;

  private:
    void OfferBetterReward(bool offered);
    void Close();

    bool betterOffered_ = false;
};

}  // namespace lantaro
