#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Animation;
class GameObject;
class Image;

// The flying "+5" or "+30s" badge: from the boost button over the middle of the screen to the
// limit display it adds to. It only shows what the button already granted. One per level
// canvas, reached through Instance().
class ExtraMoves : public Component {
  public:
    static ExtraMoves* Instance();

    Handle<Image> ExtraBoost;  // the flying badge
    std::string TimeBoost;
    std::string MoveBoost;
    Handle<Animation> anim;
    // The anchors the badge flies between, on the same canvas as the effect.
    Handle<GameObject> BoostMoves;
    Handle<GameObject> BoostTime;
    Handle<GameObject> LimitMoves;
    Handle<GameObject> LimitTime;

    void PlayExtraMove();
    void PlayExtraTime();
    // Called at the end of its animation.
    void ExtraMovesEnded();

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void PlayEffect(const std::string& picture, const Handle<GameObject>& start,
                    const Handle<GameObject>& end);
};

}  // namespace lantaro
