#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class TextLabel;

// The reward popup's content: gems with their number, or a full set of lives. The caller
// shows the popup.
class RewardIcon : public Component {
  public:
    Handle<GameObject> gemReward;
    Handle<TextLabel> gemCountText;
    Handle<GameObject> lifeReward;

    void ShowGemReward(int gemCount);
    void ShowLifeReward();
};

}  // namespace lantaro
