#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Button;
class GameObject;
class Image;
class TextLabel;

// The continue offer's part: its price and what it gives, which goals are met, and the
// advert continues left, one light each.
class PreFailed : public Component {
  public:
    Handle<TextLabel> offer;  // "+5 moves" or "+30 seconds"
    Handle<Button> WatchAdsButton;
    std::vector<Handle<Image>> WatchAdsLights;
    std::string LightOn = "star_lit";
    std::string LightOff = "star_marker";
    Handle<Button> BuyButton;
    Handle<TextLabel> Price;
    Handle<GameObject> TargetCheck1;
    Handle<GameObject> TargetCheck2;
    Handle<GameObject> TargetUncheck1;
    Handle<GameObject> TargetUncheck2;
    Handle<Image> AdsImage;
    Handle<GameObject> ButtonEffect;

  protected:
    void OnEnable() override;

  private:
    void ShowTargets();
    void ShowAdverts();
};

}  // namespace lantaro
