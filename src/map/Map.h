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

// One map area of twenty levels: hidden until revealed, then its nodes show.
class Map : public Component {
  public:
    std::int32_t mapNumber = 0;
    std::int32_t levelCount = 20;
    Vec3 mapRevealCameraPosition;
    std::vector<Handle<MapLevel>> mapLevels;  // by Number
    // The node whose building is the gate towards the next area.
    Handle<MapLevel> mapLevelGate;
    // The area's band of the world, for showing only the areas in view.
    float bottom = 0;
    float top = 0;

    bool revealed() const { return revealed_; }
    void SetMapRevealed(bool toggle);
    // The gate building's status; nothing for an area without a gate.
    void SetGateStatus(BuildingStatus status);
    // The nodes with a building that is not the gate, in level order.
    std::vector<MapLevel*> GetBuildings() const;
    // The area's nodes appear one by one.
    Routine RevealMap();

  private:
    bool revealed_ = false;
};

}  // namespace lantaro
