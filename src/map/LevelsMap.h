#pragma once

#include <cstdint>
#include <vector>

#include "map/MapLevel.h"
#include "map/MapTypes.h"
#include "map/Path.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class Map;
class MapCamera;
class SquidSwimAndSpit;
class WaypointsMover;

// The map's controller: keeps every node's status and stars in line with the saved progress,
// places and moves the avatar and turns a tap on a node into the start of its level.
class LevelsMap : public Component {
  public:
    using LevelEvent = Event<LevelsMap*, LevelReachedEventArgs>;

    Handle<GameObject> CharacterObject;
    Handle<GameObject> CanvasMapObject;
    // The burst played at a building as it is finished.
    Handle<GameObject> ParticleBuildingUnlock;
    Handle<lantaro::WaypointsMover> WaypointsMover;
    Handle<MapLevel> CharacterLevel;
    lantaro::TranslationType TranslationType = lantaro::TranslationType::Walk;
    bool StarsEnabled = true;
    lantaro::StarsType StarsType = lantaro::StarsType::Separated;
    bool IsClickEnabled = true;
    bool IsConfirmationEnabled = false;
    std::vector<Handle<Map>> maps;  // by mapNumber
    Path path;
    float tapSlop = 12;  // pixels a press may move and still be a tap

    static LevelsMap* _instance();
    static LevelEvent& LevelSelected();
    static LevelEvent& LevelReached();
    static bool IsLevelLocked(int number);
    static bool IsStarsEnabled();
    static bool GetIsClickEnabled();
    static bool GetIsConfirmationEnabled();
    static void CompleteLevel(int number, int starsCount = 1);
    static void GoToLevel(int number);

    std::vector<MapLevel*> GetMapLevels() const;
    MapLevel* GetLevel(int number) const;
    // The area of that number, or null with a log line when the map has none.
    Map* GetMap(int mapNumber) const;
    int GetLastestReachedLevel() const;

    void OnLevelSelected(int number);
    // A finger's tap on the node, as the scripted player gives it: false when there is no such
    // node, its area is hidden, a popup covers the map or taps are switched off.
    bool TapNode(int number);
    void TeleportToLevelInternal(int number, bool isQuietly);
    void WalkToLevelInternal(int number);
    void RaiseLevelReached(int number);
    Routine LoadAllMapCachedData();
    // The full load at once rather than at the map's start, so a level opened straight away
    // (the command line's level) is not replaced by the saved one afterwards.
    void LoadAllMapCachedDataNow();
    void LoadAllCachedLevels();
    void LoadAllCachedMapStatus();
    void ResetAllMaps();
    void SetCameraToCharacter();
    void PlaceCharacterToLastUnlockedLevel();
    void SetStarsEnabled(bool bEnabled);
    void SetStarsType(lantaro::StarsType starsType);
    Routine RevealFirstMap();
    // The map's steps after a won level: its stars, its building finished with its reward, the
    // next area revealed past a gate, the next node opened and the avatar walking there.
    Routine UnlockNextLevel(int stars);

    // The squid of the reveals, made on first use; null without the level controller.
    SquidSwimAndSpit* Squid();

    // Starts a routine of a node or an area on the controller, which stays active while the
    // areas out of view are switched off.
    RoutineHandle Run(Routine routine) { return StartRoutine(std::move(routine)); }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    MapCamera* Camera() const;
    MapLevel* NodeAt(Vec2 screenPoint) const;
    void Taps();
    void ShowAreasInView();
    // The squid swims over the area spitting ink on its buildings.
    Routine SquidReveal(Map* area);
    // Plays a state on the map overlay's player.
    void PlayOverlay(const char* state);
    // A building's reward handed out before the game was closed, and not taken.
    void OfferPendingReward();
    // The open level, kept to the nodes the map has.
    int OpenNode() const;

    Handle<MapLevel> pressed_;
    Vec2 pressAt_;
    bool fullLoadStarted_ = false;
};

}  // namespace lantaro
