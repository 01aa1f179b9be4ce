#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Animation;
class GameObject;
class MapLevel;
class SquidInkSpit;

// The squid of an area's reveal: it appears, swims across the view spitting ink on the area's
// buildings (its animation's events call SpitInk, PlaySwimSound, RevealEnded and SwimEnded)
// and swims off. Its ink blobs are spent one each.
class SquidSwimAndSpit : public Component {
  public:
    Handle<GameObject> SquidTransform;  // where ink leaves it
    std::vector<Handle<MapLevel>> spitTargetLevels;
    std::vector<Handle<SquidInkSpit>> squidInkSpits;
    bool isSwimFinished = false;
    std::int32_t animationCounter = 0;
    Handle<Animation> animator;

    // Ends when the swim has; at once with nothing to spit on.
    Routine StartAnimation(std::vector<MapLevel*> nodes);
    void SpitInk();
    void RevealEnded();
    void SwimEnded();
    void PlaySwimSound();

  private:
    void Appear();
    void Play(const std::string& clip);
};

}  // namespace lantaro
