#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "map/BuildingStatus.h"
#include "map/MapTypes.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class GameObject;
class Map;
class MapBuilding;
class SpriteRenderer;

// One level node of the map: its status, its stars and the pictures that show them.
class MapLevel : public Component {
  public:
    enum class LevelStatus : std::int32_t { locked = 0, unlocked = 1, starred = 2 };

    std::int32_t Number = 0;
    LevelStatus levelStatus = LevelStatus::locked;
    std::int32_t StarsCount = 0;
    int PathPivot = 0;  // the waypoint of the path the avatar stands on at this node
    std::string SceneName;
    Map* map = nullptr;  // the area that holds the node; both live as long as the map
    Handle<GameObject> Lock;
    Handle<GameObject> StarsHoster;
    std::array<Handle<GameObject>, 3> Stars;  // Star1 to Star3
    Handle<GameObject> SolidStarsHoster;
    std::array<Handle<GameObject>, 4> SolidStars;  // SolidStars0 to SolidStars3
    Handle<GameObject> starContainer;
    Handle<GameObject> numberContainer;
    Handle<SpriteRenderer> spriteRenderer;
    float OverScale = 1.05f;
    float ClickScale = 0.95f;
    // Picture names of the node: open and won forms.
    std::string openSprite;
    std::string starredSprite;
    float radius = 0.5f;           // world units a tap may land from its centre
    Handle<MapBuilding> Building;  // the building beside it, if any

    bool IsLevelLocked() const { return levelStatus == LevelStatus::locked; }
    void SetLevelStars(std::int32_t starsCount);
    void UpdateStarsType(StarsType starsType);
    void SetLevelStatus(LevelStatus status);
    void UpdateLevel();
    void ShowLevel(bool toggle);
    void ResetLevel();
    Routine RevealStars(std::int32_t starsCount);
    Routine UnlockLevel();
    Vec2 position() const;

    void SetBuildingStatus(BuildingStatus status);
    // The building's status change with its show, run to its end; at once without a building.
    Routine RevealBuildingStatus(BuildingStatus status, double delay);
    // Zero without a building.
    Vec3 GetBuildingPosition() const;

    // Touch feedback; the release picks the level when `chosen`.
    void OnPressed();
    void OnReleased(bool chosen);

  protected:
    void OnCreate() override;
    void OnDisable() override;

  private:
    bool Reacts() const;
    void Rescale(float factor);
    void ShowPicture(bool shown);

    Vec3 _originalScale{1, 1, 1};
    bool _isScaled = false;
};

}  // namespace lantaro
