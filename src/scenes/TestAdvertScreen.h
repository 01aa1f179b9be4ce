#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/RewardedRequest.h"

namespace lantaro {

class Image;
class TextLabel;

// The stand-in advert's screen: it counts down, and its close button reports the advert as
// watched once the count is over, as skipped before. An interstitial has no request.
class TestAdvertScreen : public Component {
  public:
    float secondsLeft = 5;
    float seconds = 5;
    std::shared_ptr<RewardedRequest> request;
    Handle<TextLabel> countdown;
    Handle<TextLabel> hint;
    Handle<Image> progress;
    Handle<Image> closeButton;

    bool watched() const { return secondsLeft <= 0; }
    // Ends the advert and removes its screen.
    void Close();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Show();
};

}  // namespace lantaro
