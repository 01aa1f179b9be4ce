#pragma once

#include <vector>

#include "map/BuildingStatus.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class GameObject;
class MapBuildingAnim;
class MapReward;

// A building beside a level node: unfinished with its reward above it while the level waits to
// be won, finished once it is; hidden (a gate stays closed) while its area is. One building an
// area is the gate to the next.
class MapBuilding : public Component {
  public:
    Handle<GameObject> buildingLocked;
    Handle<GameObject> buildingUnlocked;
    bool isGate = false;
    Handle<MapReward> Reward;
    std::vector<Handle<MapBuildingAnim>> BuildingAnims;
    BuildingStatus buildingStatus = BuildingStatus::neutral;

    // At once, as the map's state is loaded.
    void SetStatus(BuildingStatus status);
    // With its show: the finished building's burst and cheer hand out its reward. Nothing when
    // a form is missing or the status is already that one.
    Routine RevealStatus(BuildingStatus status, double delay);
    Vec3 GetPosition() const;
    void HideReward();
    void HideBuildingAnims();

  protected:
    void OnEnable() override;

  private:
    bool HasForms() const;
    void ShowForms(BuildingStatus status);
};

}  // namespace lantaro
