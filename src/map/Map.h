#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "map/BuildingStatus.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class GameObject;
class MapLevel;
class SpriteRenderer;

// One map area of twenty levels: hidden until revealed, then its nodes show.
class Map : public Component {
  public:
    std::int32_t mapNumber = 0;
    std::int32_t levelCount = 20;
    Vec3 mapRevealCameraPosition;
    std::vector<Handle<MapLevel>> mapLevels;  // by Number
    Handle<MapLevel> mapLevelGate;
    // The gate towards the next area, drawn closed until that area is revealed; the closed and
    // open pictures.
    Handle<SpriteRenderer> gate;
    std::string gateClosed;
    std::string gateOpen;
    // The area's band of the world, for showing only the areas in view.
    float bottom = 0;
    float top = 0;

    bool revealed() const { return revealed_; }
    void SetMapRevealed(bool toggle);
    void SetGateStatus(BuildingStatus status);
    // The area's nodes appear one by one.
    Routine RevealMap();

  private:
    bool revealed_ = false;
};

}  // namespace lantaro
