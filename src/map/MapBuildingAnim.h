#pragma once

#include <string>

#include "map/BuildingStatus.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Animation;

// A decoration of a building (a twinkle, a hammer at work, a flag) that plays with the
// building's status: hidden while its area is, looping while the level waits to be won, gone
// once it is.
class MapBuildingAnim : public Component {
  public:
    // The names of its player's clips.
    std::string Appear;
    std::string Loop;
    std::string Disappear;
    std::string Hidden;

    void SetStatus(BuildingStatus status);
    void RevealStatus(BuildingStatus status);

  protected:
    void OnEnable() override;

  private:
    void Play(const std::string& clip, float normalizedTime = 0);

    Handle<Animation> animator_;
};

}  // namespace lantaro
