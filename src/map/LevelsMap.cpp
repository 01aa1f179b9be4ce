/*
 * Runs the level map: it fills nodes and areas from the saved progress, moves the avatar and plays
 * the reveal scenes. Start waits for the level controller, loads everything and puts avatar and
 * camera on the open level; on a fresh save OnEnable also plays the first area's reveal. Selecting
 * a level raises an event and may walk or teleport the avatar there. UnlockNextLevel plays the
 * steps from a won level to the next. The methods share the saved highest and open levels, which
 * LoadAllCachedLevels sets, so it must run before the code that reads them.
 */
#include "map/LevelsMap.h"

#include <algorithm>
#include <cmath>

#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "map/Map.h"
#include "map/MapBuilding.h"
#include "map/MapCamera.h"
#include "map/MapReward.h"
#include "map/PendingMapReward.h"
#include "map/SquidSwimAndSpit.h"
#include "map/ViewAnchor.h"
#include "map/WaypointsMover.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PopupStack.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

constexpr int kLevelsPerArea = 20;
constexpr int kLongestWalk = 5;    // levels; a farther node is walked to from five before it
constexpr float kShownMargin = 2;  // world units beyond the view an area still counts as in view
constexpr const char* kSquidTemplate = "Prefabs/MapRevealEnemies/Squid";

// Kept with the world and not in the map object, so subscribers stay registered when a map is
// destroyed and another takes its place.
struct LevelsMapStatics {
    Handle<LevelsMap> instance;
    LevelsMap::LevelEvent LevelSelected;
    LevelsMap::LevelEvent LevelReached;
};

LevelsMapStatics& Shared() {
    return World::Current().statics().Get<LevelsMapStatics>();
}

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) {
        o->SetActive(shown);
    }
}

GamePlayerPrefsData& Saved() {
    return GamePlayerPrefsData::Instance();
}

}  // namespace

LevelsMap* LevelsMap::_instance() {
    return Shared().instance.get();
}
LevelsMap::LevelEvent& LevelsMap::LevelSelected() {
    return Shared().LevelSelected;
}
LevelsMap::LevelEvent& LevelsMap::LevelReached() {
    return Shared().LevelReached;
}

bool LevelsMap::IsLevelLocked(int number) {
    return number > Saved().HighestLevelUnlocked();
}
// This and the two getters below answer false while no map is registered.
bool LevelsMap::IsStarsEnabled() {
    return _instance() && _instance()->StarsEnabled;
}
bool LevelsMap::GetIsClickEnabled() {
    return _instance() && _instance()->IsClickEnabled;
}
bool LevelsMap::GetIsConfirmationEnabled() {
    return _instance() && _instance()->IsConfirmationEnabled;
}

void LevelsMap::OnCreate() {
    if (_instance() && _instance() != this) {
        gameObject().scene().Destroy(gameObject());
        return;
    }
    Shared().instance = HandleOf(this);
    // Avatar and overlay start hidden: OnEnable shows them at once for a running game, while the
    // first reveal brings them in at its own moments.
    Show(CharacterObject, false);
    Show(CanvasMapObject, false);
}

void LevelsMap::OnDestroy() {
    // A duplicate destroyed by OnCreate also comes through here and must not clear the first map's
    // registration.
    if (_instance() == this) {
        Shared().instance.Reset();
    }
}

void LevelsMap::OnEnable() {
    // Only level 1 unlocked and no area revealed means a fresh save. The reveal then starts the
    // music and shows the avatar itself, so the rest is left out.
    if (Saved().HighestLevelUnlocked() == 1 && Saved().HighestMapRevealed() == 0) {
        StartRoutine(RevealFirstMap());
        return;
    }
    MusicBase::Instance().Play(MusicBase::Instance().MusicMap, true, 2.0f);
    Show(CharacterObject, true);
    Show(CanvasMapObject, true);
    LoadAllCachedMapStatus();
}

void LevelsMap::Start() {
    // No online layer starts the full load here: the map does, once, as soon as it exists.
    if (!fullLoadStarted_) {
        // LoadAllMapCachedDataNow sets this flag as well, so a direct call made before Start keeps
        // the routine from loading a second time.
        fullLoadStarted_ = true;
        StartRoutine(LoadAllMapCachedData());
    }
}

// Nodes come in the order of the areas and of each area's list. Empty handles are dropped, so a
// position in the result need not match a level number; use GetLevel to look one up.
std::vector<MapLevel*> LevelsMap::GetMapLevels() const {
    std::vector<MapLevel*> levels;
    for (const Handle<Map>& area : maps) {
        if (const Map* m = area.get()) {
            for (const Handle<MapLevel>& node : m->mapLevels) {
                if (MapLevel* level = node.get()) {
                    levels.push_back(level);
                }
            }
        }
    }
    return levels;
}

MapLevel* LevelsMap::GetLevel(int number) const {
    for (MapLevel* level : GetMapLevels()) {
        if (level->Number == number) {
            return level;
        }
    }
    return nullptr;
}

// Area numbers start at 1, so area 3 is maps[2]. The result can still be null for a valid number
// when that handle is empty.
Map* LevelsMap::GetMap(int mapNumber) const {
    if (mapNumber < 1 || mapNumber > static_cast<int>(maps.size())) {
        world().log().Warning("Map area " + std::to_string(mapNumber) +
                              " does not exist; the map has " + std::to_string(maps.size()) +
                              " areas");
        return nullptr;
    }
    return maps[static_cast<std::size_t>(mapNumber - 1)].get();
}

int LevelsMap::GetLastestReachedLevel() const {
    return Saved().HighestLevelUnlocked();
}

// Keeps the saved open level within the nodes that exist: with 60 nodes, a saved 61 gives 60 and a
// saved 0 gives 1. The save itself is not changed, and without nodes the saved number is returned
// as it is.
int LevelsMap::OpenNode() const {
    const int open = Saved().OpenLevel();
    const int count = static_cast<int>(GetMapLevels().size());
    if (count > 0 && (open < 1 || open > count)) {
        const int kept = std::clamp(open, 1, count);
        world().log().Warning("Open level " + std::to_string(open) + " has no node on the map of " +
                              std::to_string(count) + " levels; level " + std::to_string(kept) +
                              " is used");
        return kept;
    }
    return open;
}

void LevelsMap::CompleteLevel(int number, int starsCount) {
    Log& log = World::Current().log();
    if (IsLevelLocked(number)) {
        log.Info("Can't complete locked level " + std::to_string(number) + ".");
        return;
    }
    if (starsCount < 1 || starsCount > 3) {
        log.Info("Can't complete level " + std::to_string(number) + ". Invalid stars count " +
                 std::to_string(starsCount) + ".");
        return;
    }
    // A worse replay does not lower the result: 1 star on a level saved with 3 leaves 3. The
    // reload below then unlocks the first level that still has no stars.
    Saved().SetStarCount(number, std::max(Saved().GetStarCount(number), starsCount));
    if (LevelsMap* map = _instance()) {
        map->LoadAllCachedLevels();
    }
}

void LevelsMap::OnLevelSelected(int number) {
    // A locked level is not announced to subscribers.
    if (LevelSelected().subscriberCount() > 0 && !IsLevelLocked(number)) {
        LevelSelected().Raise(this, LevelReachedEventArgs{number});
    }
    // With confirmation on, selecting ends with the event; neither camera nor avatar is moved from
    // here.
    if (IsConfirmationEnabled) {
        return;
    }
    MapLevel* node = GetLevel(number);
    if (MapCamera* camera = Camera(); camera && node) {
        camera->MoveTo(node->position(), 1);
    }
    GoToLevel(number);
}

void LevelsMap::GoToLevel(int number) {
    LevelsMap* map = _instance();
    if (!map) {
        return;
    }
    const MapLevel* from = map->CharacterLevel.get();
    map->world().log().Info("Going from level " + std::to_string(from ? from->Number : 0) +
                            " to level " + std::to_string(number));
    // The enum is written with its namespace because the member of the same name hides it inside
    // the class.
    if (map->TranslationType == lantaro::TranslationType::Walk) {
        map->WalkToLevelInternal(number);
    } else {
        map->TeleportToLevelInternal(number, false);
    }
}

// Puts the avatar on the node's waypoint at once, keeping its depth. A quiet jump only sets the
// place, as loading needs; otherwise arrival is raised too, which may load a scene.
void LevelsMap::TeleportToLevelInternal(int number, bool isQuietly) {
    MapLevel* node = GetLevel(number);
    if (!node || node->IsLevelLocked()) {
        world().log().Info("Can't jump to locked level number " + std::to_string(number) + ".");
        return;
    }
    if (GameObject* avatar = CharacterObject.get()) {
        Vec3& at = avatar->transform().localPosition;
        // PathPivot is used as an index into the path's waypoints and is not checked, so it must
        // lie within that list.
        const Vec2 pivot = path.Waypoints[static_cast<std::size_t>(node->PathPivot)];
        at = {pivot.x, pivot.y, at.z};
    }
    CharacterLevel = node->HandleOf(node);
    if (!isQuietly) {
        RaiseLevelReached(number);
    }
}

void LevelsMap::WalkToLevelInternal(int number) {
    MapLevel* target = GetLevel(number);
    lantaro::WaypointsMover* mover = WaypointsMover.get();
    if (!target || target->IsLevelLocked()) {
        world().log().Info("Can't go to locked level number " + std::to_string(number) + ".");
        return;
    }
    if (!mover) {
        return;
    }
    MapLevel* from = CharacterLevel.get();
    // Without a known place the walk starts and ends at the target, so arrival still goes through
    // the mover.
    if (!from) {
        from = target;
    }
    if (std::abs(from->Number - number) > kLongestWalk) {
        // Going from level 3 to 20, the walk starts at 15; going from 20 to 3, it starts at 8. If
        // that node does not exist, the whole way is walked.
        const int start = from->Number < number ? number - kLongestWalk : number + kLongestWalk;
        if (MapLevel* near = GetLevel(start)) {
            from = near;
            CharacterLevel = near->HandleOf(near);
        }
    }
    // The callback keeps a handle because the node is used only on arrival, after this method has
    // returned.
    Handle<MapLevel> reached = target->HandleOf(target);
    mover->Move(from->PathPivot, target->PathPivot, [this, reached, number] {
        // Arrival is raised before CharacterLevel changes, so a subscriber that reads it still
        // sees the level the walk started from.
        RaiseLevelReached(number);
        CharacterLevel = reached;
        if (LevelManager* controller = LevelManager::THIS()) {
            controller->ShowMenuPlay(0.2f);
        }
    });
}

// A node that names a scene has it requested first; subscribers are told afterwards in either
// case.
void LevelsMap::RaiseLevelReached(int number) {
    if (const MapLevel* node = GetLevel(number); node && !node->SceneName.empty()) {
        world().scenes().LoadScene(node->SceneName);
    }
    if (LevelReached().subscriberCount() > 0) {
        LevelReached().Raise(this, LevelReachedEventArgs{number});
    }
}

Routine LevelsMap::LoadAllMapCachedData() {
    // The full load has the controller load the open level and finds the camera on the
    // controller's object, so it waits until there is one.
    co_await WaitUntil([] { return LevelManager::THIS() != nullptr; });
    LoadAllMapCachedDataNow();
}

// The order matters. The level pass settles the highest and open levels, which the area pass and
// OpenNode read; the avatar is placed before the camera, which centres on it. The pending reward
// comes last, over a map that is ready.
void LevelsMap::LoadAllMapCachedDataNow() {
    fullLoadStarted_ = true;
    LoadAllCachedLevels();
    LoadAllCachedMapStatus();
    if (LevelManager* controller = LevelManager::THIS()) {
        controller->LoadLevel();
    }
    TeleportToLevelInternal(OpenNode(), true);
    SetCameraToCharacter();
    OfferPendingReward();
}

void LevelsMap::OfferPendingReward() {
    const std::optional<PendingMapReward> pending = PendingMapReward::Saved();
    if (!pending) {
        return;
    }
    world().log().Info("A building's reward not taken yet is offered again: " +
                       PendingMapReward::Text(pending->type, pending->count));
    // Type and count are set before the popup is shown, so they are in place when it opens.
    MapReward::CurrentBuildingReward() = pending->type;
    MapReward::CurrentBuildingRewardCount() = pending->count;
    CanvasGlobal::Show(CanvasGlobal::Instance().UIMapReward);
}

// Gives each node its saved stars up to the first one without any, which becomes the unlocked,
// highest and open level. With 3, 2 and 0 stars, levels 1 and 2 are starred and level 3 is open.
// Nodes after it are not touched, so the lists must be in level order. When every node has stars,
// the saved highest and open levels stay as they were.
void LevelsMap::LoadAllCachedLevels() {
    Log& log = world().log();
    log.Info("Loading levels status from cache - Started");
    if (maps.empty()) {
        log.Error("The map list variable is empty!");
    }
    for (const Handle<Map>& area : maps) {
        const Map* m = area.get();
        if (!m) {
            log.Error("The map variable is empty!");
            continue;
        }
        for (const Handle<MapLevel>& node : m->mapLevels) {
            MapLevel* level = node.get();
            if (!level) {
                log.Error("The mapLevel variable is empty!");
                continue;
            }
            level->SetLevelStars(Saved().GetStarCount(level->Number));
            if (level->StarsCount == 0) {
                level->SetLevelStatus(MapLevel::LevelStatus::unlocked);
                Saved().SetHighestLevelUnlocked(level->Number);
                Saved().SetOpenLevel(level->Number);
                log.Info("Highest level loaded is number " + std::to_string(Saved().OpenLevel()));
                log.Info("Loading levels status from cache - Completed");
                return;
            }
            level->SetLevelStatus(MapLevel::LevelStatus::starred);
        }
    }
    log.Info("Loading levels status from cache - Completed");
}

void LevelsMap::LoadAllCachedMapStatus() {
    Log& log = world().log();
    log.Info("Loading maps status from cache - Started");
    // At open level 1 the saved value is left alone; otherwise a fresh save would count area 1 as
    // revealed and OnEnable would not see it as fresh.
    if (Saved().OpenLevel() >= 2) {
        // Rounds up to whole areas: level 20 gives 39 / 20 = 1 and level 21 gives 40 / 20 = 2. The
        // maximum below keeps an area that was revealed earlier.
        const int reached = (Saved().HighestLevelUnlocked() + kLevelsPerArea - 1) / kLevelsPerArea;
        Saved().SetHighestMapRevealed(std::max(Saved().HighestMapRevealed(), reached));
    }
    const int revealed = Saved().HighestMapRevealed();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        Map* area = maps[i].get();
        if (!area) {
            log.Error("The map variable is empty!");
            continue;
        }
        if (area->mapNumber > revealed) {
            area->SetMapRevealed(false);
            continue;
        }
        area->SetMapRevealed(true);
        // A gate leads to the following area, so it counts as passed once that area is revealed.
        // The last area has none after it and its gate is left alone.
        if (i + 1 < maps.size()) {
            const Map* next = maps[i + 1].get();
            const bool opened = next && revealed >= next->mapNumber;
            area->SetGateStatus(opened ? BuildingStatus::completed : BuildingStatus::locked);
        }
    }
    log.Info("Loading maps status from cache - Completed");
}

void LevelsMap::ResetAllMaps() {
    world().log().Info("Resetting all maps...");
    for (MapLevel* level : GetMapLevels()) {
        level->ResetLevel();
    }
}

// The map's camera component sits on the level controller's object, so callers must expect null
// until the controller exists.
MapCamera* LevelsMap::Camera() const {
    const LevelManager* controller = LevelManager::THIS();
    return controller ? controller->gameObject().GetComponent<MapCamera>() : nullptr;
}

void LevelsMap::SetCameraToCharacter() {
    MapCamera* camera = Camera();
    const GameObject* avatar = CharacterObject.get();
    if (camera && avatar) {
        camera->SetPosition(avatar->transform().position().xy());
    }
}

// Looks for the highest unlocked number instead of trusting the list's order. When every node is
// locked, the avatar stays where it is.
void LevelsMap::PlaceCharacterToLastUnlockedLevel() {
    int last = 0;
    for (const MapLevel* level : GetMapLevels()) {
        if (!level->IsLevelLocked()) {
            last = std::max(last, level->Number);
        }
    }
    if (last > 0) {
        TeleportToLevelInternal(last, true);
    }
}

void LevelsMap::SetStarsEnabled(bool bEnabled) {
    StarsEnabled = bEnabled;
    // The nodes get sample counts in list order, 0, 1, 2, 3 and then 0 again, in place of the
    // saved ones.
    int sample = 0;
    for (MapLevel* level : GetMapLevels()) {
        level->SetLevelStars(sample);
        sample = (sample + 1) % 4;
        Show(level->StarsHoster, bEnabled);
        Show(level->SolidStarsHoster, bEnabled);
    }
}

void LevelsMap::SetStarsType(lantaro::StarsType starsType) {
    StarsType = starsType;
    for (MapLevel* level : GetMapLevels()) {
        level->UpdateStarsType(starsType);
    }
}

// Creates the squid on first use and keeps it in the controller's MapRevealEnemy, so later reveals
// use the same one. Null without a controller, a template or the component.
SquidSwimAndSpit* LevelsMap::Squid() {
    LevelManager* controller = LevelManager::THIS();
    if (!controller) {
        return nullptr;
    }
    if (!controller->MapRevealEnemy) {
        const Template* squid = world().templates().Find(kSquidTemplate);
        if (!squid) {
            world().log().Error(std::string("No object template ") + kSquidTemplate);
            return nullptr;
        }
        // The squid swims in the view, wherever the camera is.
        GameObject& view = world().scene().CreateObject("RevealView", &controller->gameObject());
        view.AddComponent<ViewAnchor>();
        controller->MapRevealEnemy = Instantiate(world().scene(), *squid, &view).handle();
    }
    return controller->MapRevealEnemy->GetComponent<SquidSwimAndSpit>();
}

// Waits for the squid's animation over the area's buildings. Without a squid it ends at once, so
// the reveal that awaits it goes on.
Routine LevelsMap::SquidReveal(Map* area) {
    SquidSwimAndSpit* squid = Squid();
    const std::vector<MapLevel*> buildings = area ? area->GetBuildings() : std::vector<MapLevel*>{};
    if (squid) {
        co_await StartRoutine(squid->StartAnimation(buildings));
    } else if (buildings.empty()) {
        world().log().Info("No target to spit on.");
    }
}

void LevelsMap::PlayOverlay(const char* state) {
    if (GameObject* overlay = CanvasMapObject.get()) {
        if (Animation* player = overlay->GetComponent<Animation>()) {
            player->Play(state);
        }
    }
}

// Plays the opening of a fresh game: music out, squid, area, avatar, then the open level's node.
// The overlay appears and input returns at the very end.
Routine LevelsMap::RevealFirstMap() {
    world().log().Info("Revealing the first map");
    co_await WaitUntil([] { return LevelManager::THIS() != nullptr; });
    MusicBase::Instance().Stop(3);
    co_await WaitSeconds(2);
    MapLevel* current = GetLevel(OpenNode());
    MapLevel* next = GetLevel(OpenNode() + 1);
    MapCamera* camera = Camera();
    // Tested before input is switched off, so leaving here cannot leave the map without input.
    if (!current || !camera) {
        co_return;
    }
    MapCamera::SetInputActive(false);
    // Neither camera move is awaited, so the squid's part begins while the camera is still under
    // way.
    camera->MoveTo(current->position(), 0.5f);
    if (const Map* shown = next ? next->map : current->map) {
        camera->MoveTo(shown->mapRevealCameraPosition, 3);
    }
    Map* area = current->map;
    co_await StartRoutine(SquidReveal(area));
    MusicBase::Instance().Play(MusicBase::Instance().MusicMap, true, 0);
    co_await WaitSeconds(1);
    if (area) {
        co_await StartRoutine(area->RevealMap());
    }
    Show(CharacterObject, true);
    co_await camera->MoveTo(current->position(), 1);
    co_await WaitSeconds(1);
    // Unlocking comes before GoToLevel, which refuses a node that is still locked.
    co_await StartRoutine(current->UnlockLevel());
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().ItemDrop[1]);
    LevelManager::THIS()->LoadLevel();
    GoToLevel(Saved().OpenLevel());
    Show(CanvasMapObject, true);
    MapCamera::SetInputActive(true);
}

// Plays what follows a win: the stars, the building if the level has one, a new area if that
// building is a gate, then the next node and the walk to it. The level just won is the saved open
// level, so it must not be moved on before this runs.
Routine LevelsMap::UnlockNextLevel(int stars) {
    world().log().Info("Unlocking Next level ...");
    co_await WaitUntil([] { return LevelsMap::_instance() != nullptr; });
    const int open = OpenNode();
    // Levels are taken as numbered from 1 without gaps, so the count is also the last level's
    // number; after it there is nothing to unlock.
    const bool last = open == static_cast<int>(GetMapLevels().size());
    MapLevel* current = GetLevel(open);
    MapLevel* next = last ? nullptr : GetLevel(open + 1);
    MapCamera* camera = Camera();
    if (!current || !camera) {
        co_return;
    }
    MapCamera::SetInputActive(false);
    co_await StartRoutine(current->RevealStars(stars));
    const MapBuilding* building = current->Building.get();
    if (building) {
        PlayOverlay("CanvasMap_Disappear");
        camera->MoveTo(building->GetPosition(), 0.5f);
        co_await StartRoutine(current->RevealBuildingStatus(BuildingStatus::completed, 1.5));
        Map* area = next ? next->map : nullptr;
        // The area is revealed only while the next level is locked, so winning the gate's level
        // again does not repeat the scene.
        if (next && building->isGate && area && next->IsLevelLocked()) {
            // The gate is passed: the next area shows, node by node.
            MusicBase::Instance().Stop(2);
            camera->MoveTo(area->mapRevealCameraPosition, 3);
            co_await StartRoutine(SquidReveal(area));
            MusicBase::Instance().Play(MusicBase::Instance().MusicMap, true, 0);
            co_await WaitSeconds(1);
            co_await StartRoutine(area->RevealMap());
            // This move is awaited, so the camera has reached the node before it is unlocked.
            co_await camera->MoveTo(next->position(), 1);
        }
    } else if (next) {
        camera->MoveTo(next->position(), 0.5f);
    }
    if (next) {
        co_await WaitSeconds(0.5);
        co_await StartRoutine(next->UnlockLevel());
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().ItemDrop[1]);
        // Saved only after the unlocking has played, and before the lines below, which read it to
        // choose the avatar's goal.
        Saved().SetOpenLevel(open + 1);
        co_await WaitSeconds(0.5);
        GoToLevel(Saved().OpenLevel());
        if (LevelManager* controller = LevelManager::THIS()) {
            controller->LoadLevel();
        }
    }
    // Brings back the overlay that was sent away for the building; without a building it never
    // left.
    if (building) {
        PlayOverlay("CanvasMap_Appear");
    }
    MapCamera::SetInputActive(true);
}

// Presses and releases a node by number, without a pointer. It returns false and leaves the node
// alone when the map is inactive, the area is hidden, a popup is open, or clicks or map input are
// off.
bool LevelsMap::TapNode(int number) {
    MapLevel* node = GetLevel(number);
    if (!isActiveAndEnabled() || !node || !node->map || !node->map->revealed() ||
        PopupStack::Of(world()).Topmost() || !IsClickEnabled || !MapCamera::isInputEnabled()) {
        return false;
    }
    node->OnPressed();
    node->OnReleased(true);
    return true;
}

MapLevel* LevelsMap::NodeAt(Vec2 screenPoint) const {
    const Vec2 at = world().camera().ScreenToWorld(screenPoint);
    MapLevel* nearest = nullptr;
    float best = 0;
    for (MapLevel* level : GetMapLevels()) {
        const Vec2 d = level->position() - at;
        const float distance = std::hypot(d.x, d.y);
        const float reach = level->radius * level->transform().localScale.x;
        const Map* area = level->map;
        if (distance <= reach && area && area->revealed() && (!nearest || distance < best)) {
            nearest = level;
            best = distance;
        }
    }
    return nearest;
}

void LevelsMap::Update() {
    Taps();
}

void LevelsMap::Taps() {
    const Input& input = world().input();
    for (const Input::Event& event : input.pointerEvents()) {
        // Read again for each event, since one frame may bring both a press and its release.
        MapLevel* pressed = pressed_.get();
        switch (event.phase) {
            case Input::Phase::Press:
                pressAt_ = event.position;
                // A press on the interface or on empty ground takes no node.
                if (MapLevel* node = input.IsPointerOverUI() ? nullptr : NodeAt(event.position)) {
                    pressed_ = node->HandleOf(node);
                    node->OnPressed();
                }
                break;
            case Input::Phase::Move:
                // Measured from where the press began, not from the last move, so a slow drag also
                // ends the tap once it has gone farther than tapSlop.
                if (pressed && std::hypot(event.position.x - pressAt_.x,
                                          event.position.y - pressAt_.y) > tapSlop) {
                    pressed->OnReleased(false);  // a drag of the map, not a tap
                    pressed_.Reset();
                }
                break;
            case Input::Phase::Release:
                if (pressed) {
                    // Forgotten before OnReleased runs, so whatever that call sets off finds no
                    // node pressed. It counts as a tap only if the pointer is still over the same
                    // node and not over the interface.
                    pressed_.Reset();
                    pressed->OnReleased(NodeAt(event.position) == pressed &&
                                        !input.IsPointerOverUI());
                }
                break;
            default:
                break;
        }
    }
}

void LevelsMap::LateUpdate() {
    ShowAreasInView();
}

// Switches off the areas outside the view. With the camera at height 10 and a half height of 5,
// the range is 3 to 17: an area whose bottom is at 17 stays on, one starting at 18 goes off.
void LevelsMap::ShowAreasInView() {
    const lantaro::Camera& camera = world().camera();
    const float low = camera.position.y - camera.orthographicSize - kShownMargin;
    const float high = camera.position.y + camera.orthographicSize + kShownMargin;
    for (const Handle<Map>& area : maps) {
        if (Map* m = area.get()) {
            const bool inView = m->top >= low && m->bottom <= high;
            // SetActive is called only on a change, not every frame.
            if (m->gameObject().activeSelf() != inView) {
                m->gameObject().SetActive(inView);
            }
        }
    }
}

}  // namespace lantaro
