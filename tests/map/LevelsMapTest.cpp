/*
 * Plays the level map end to end: saved progress is loaded, nodes are tapped or levels completed,
 * and simulated time is run until the avatar, menu or camera has reacted. Start comes first in
 * each test, since it takes the saved stars, the highest unlocked level and the highest revealed
 * area that the map is then loaded from. Results are read back from the nodes, the saved player
 * data, the static map events and the log, so a check covers what the player sees as well as what
 * is kept.
 */
#include <gtest/gtest.h>

#include "level/LevelManager.h"
#include "map/LevelsMap.h"
#include "map/Map.h"
#include "map/MapBuilding.h"
#include "map/MapCamera.h"
#include "map/StartedMap.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/StateReport.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameStart.h"

namespace lantaro {
namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class LevelsMapTest : public StartedMap {};

TEST_F(LevelsMapTest, TheFullLoadOpensTheFirstLevelWithoutStarsAndPutsTheAvatarThere) {
    // The save claims level 4 is the highest, but level 3 has no stars. The load therefore stops
    // there: 1 and 2 are starred, 3 becomes the open level and carries the avatar, and 4 stays
    // locked.
    Start({3, 2, 0, 1}, 4, 1);
    EXPECT_EQ(StatusOf(1), Status::starred);
    EXPECT_EQ(StatusOf(2), Status::starred);
    EXPECT_EQ(StatusOf(3), Status::unlocked);
    EXPECT_EQ(StatusOf(4), Status::locked);  // keeps what it had, although it has a star
    EXPECT_EQ(map->GetLevel(2)->StarsCount, 2);
    EXPECT_EQ(GamePlayerPrefsData::Instance().OpenLevel(), 3);
    EXPECT_EQ(AvatarNode(), 3);
    EXPECT_TRUE(log.Contains("Highest level loaded is number 3"));
    EXPECT_TRUE(map->GetMap(1)->revealed());
    EXPECT_FALSE(map->GetMap(2)->revealed());
}

TEST_F(LevelsMapTest, AreasUpToTheHighestLevelShowAndTheirGatesOpen) {
    std::vector<int> stars(24, 2);
    // Areas hold twenty levels, so level 25 lies in area 2. The save says only area 1 was
    // revealed, and the load has to raise that to 2 by itself. Gate 1 leads to a shown area and is
    // completed, while gate 2 leads to the hidden area 3 and stays locked.
    Start(stars, 25, 1);
    EXPECT_EQ(GamePlayerPrefsData::Instance().HighestMapRevealed(), 2);
    EXPECT_TRUE(map->GetMap(2)->revealed());
    EXPECT_FALSE(map->GetMap(3)->revealed());
    EXPECT_EQ(GateOf(1).buildingStatus, BuildingStatus::completed);
    EXPECT_TRUE(GateOf(1).buildingUnlocked->activeSelf());
    EXPECT_EQ(GateOf(2).buildingStatus, BuildingStatus::locked);
    EXPECT_TRUE(GateOf(2).buildingLocked->activeSelf());
    EXPECT_FALSE(GateOf(2).buildingUnlocked->activeSelf());
    const nlohmann::ordered_json report = StateReport::Of(world).Produce();
    EXPECT_EQ(report["map"]["avatar"], 25);
    EXPECT_EQ(report["map"]["revealed"], nlohmann::json::array({1, 2}));
    // The report's arrays count from zero, so index 23 is level 24, the last one with stars, and
    // index 24 is the open level 25.
    EXPECT_EQ(report["map"]["status"][23], "starred");
    EXPECT_EQ(report["map"]["stars"][23], 2);
    EXPECT_EQ(report["map"]["status"][24], "unlocked");
}

TEST_F(LevelsMapTest, CompletingALevelRefusesLockedLevelsAndBadCountsAndKeepsTheBest) {
    Start({1, 1, 2, 1}, 5, 1);
    // The refusals come first and must leave the progress alone. One star on level 3 does not
    // replace the saved 2, and three stars on the open level 5 mark it starred and unlock level 6.
    LevelsMap::CompleteLevel(5, 4);
    EXPECT_TRUE(log.Contains("Can't complete level 5. Invalid stars count 4."));
    LevelsMap::CompleteLevel(7, 2);
    EXPECT_TRUE(log.Contains("Can't complete locked level 7."));
    LevelsMap::CompleteLevel(3, 1);
    EXPECT_EQ(GamePlayerPrefsData::Instance().GetStarCount(3), 2);
    LevelsMap::CompleteLevel(5, 3);
    EXPECT_EQ(StatusOf(5), Status::starred);
    EXPECT_EQ(StatusOf(6), Status::unlocked);
}

TEST_F(LevelsMapTest, ATapAnnouncesTheLevelWalksTheAvatarAndOpensThePlayMenu) {
    // Twelve starred levels leave 13 as the open one, so the avatar starts there, in the only area
    // shown.
    Start(std::vector<int>(12, 3), 13, 1);
    std::vector<int> selected;
    std::vector<int> reached;
    Subscription a = LevelsMap::LevelSelected().Subscribe(
        [&](LevelsMap*, LevelReachedEventArgs args) { selected.push_back(args.Number); });
    Subscription b = LevelsMap::LevelReached().Subscribe(
        [&](LevelsMap*, LevelReachedEventArgs args) { reached.push_back(args.Number); });

    ASSERT_TRUE(map->TapNode(3));  // ten levels back: the walk starts five before, at 8
    EXPECT_EQ(AvatarNode(), 8);
    EXPECT_EQ(GamePlayerPrefsData::Instance().OpenLevel(), 3);  // the economy took the choice
    ASSERT_TRUE(run.RunUntil([&] { return !reached.empty(); }, 10));
    EXPECT_EQ(AvatarNode(), 3);
    GameObject& menu = *CanvasGlobal::Instance().UIMenuPlay;
    // Arriving does not open the menu at once; it follows within 0.3 seconds, so the check
    // straight after the arrival must still find it closed.
    EXPECT_FALSE(menu.activeSelf());
    run.RunSeconds(0.3);
    EXPECT_TRUE(menu.activeSelf());
    menu.SetActive(false);

    EXPECT_TRUE(map->TapNode(14));  // a locked node of a shown area takes the tap...
    run.RunSeconds(1);
    EXPECT_EQ(selected, (std::vector<int>{3}));  // ...but announces nothing and is not walked to
    EXPECT_TRUE(log.Contains("Can't go to locked level number 14."));
    EXPECT_EQ(AvatarNode(), 3);
    // Node 30 belongs to area 2, which is not revealed, so the tap itself is turned down, unlike
    // the tap on the locked node 14.
    EXPECT_FALSE(map->TapNode(30));  // a hidden area's node
    EXPECT_EQ(reached, (std::vector<int>{3}));
}

TEST_F(LevelsMapTest, TheAvatarsOwnNodeOpensTheMenuAndAConfirmingMapOnlyAnnounces) {
    Start(std::vector<int>(5, 2), 6, 1);
    GameObject& menu = *CanvasGlobal::Instance().UIMenuPlay;
    ASSERT_TRUE(map->TapNode(6));
    // Tapping the node the avatar stands on needs no walk, but the menu still waits: it is closed
    // after 0.1 seconds and open after 0.3.
    run.RunSeconds(0.1);
    EXPECT_FALSE(menu.activeSelf());
    run.RunSeconds(0.2);
    EXPECT_TRUE(menu.activeSelf());
    // Closed by hand, so that a menu found open later can only come from one of the taps below.
    menu.SetActive(false);

    std::vector<int> selected;
    Subscription s = LevelsMap::LevelSelected().Subscribe(
        [&](LevelsMap*, LevelReachedEventArgs args) { selected.push_back(args.Number); });
    map->IsConfirmationEnabled = true;
    // With confirmation on, a tap raises the selection event and nothing more. The camera height
    // is noted here to show that the map does not scroll to the tapped node either.
    const float cameraY = world.camera().position.y;
    ASSERT_TRUE(map->TapNode(2));
    run.RunSeconds(2);
    EXPECT_EQ(selected, (std::vector<int>{2}));
    EXPECT_EQ(AvatarNode(), 6);
    EXPECT_FLOAT_EQ(world.camera().position.y, cameraY);
    EXPECT_FALSE(menu.activeSelf());

    map->IsConfirmationEnabled = false;
    map->TranslationType = TranslationType::Teleportation;
    ASSERT_TRUE(map->TapNode(3));
    // No frame has run since the tap, so the jump has to happen inside the tap itself.
    EXPECT_EQ(AvatarNode(), 3);  // at once, and without the menu
    run.RunSeconds(1);
    EXPECT_FALSE(menu.activeSelf());
}

TEST_F(LevelsMapTest, AWinReturnsToTheMapWhichOpensTheNextLevelAndWalksThere) {
    Start({3}, 2, 1);
    LevelManager& controller = *LevelManager::THIS();
    // The round is played through the game states, and Playing is reached only after some frames,
    // so the stars and the win are set after that wait.
    controller.SetGameStatus(GameState::PrepareGame);
    ASSERT_TRUE(run.RunUntil([&] { return controller.gameStatus() == GameState::Playing; }, 10));
    controller.stars = 2;
    controller.SetGameStatus(GameState::Win);
    run.RunSeconds(1);  // the level-complete popup opens; its Next goes back to the map
    ASSERT_TRUE(world.scene()
                    .Find("CanvasGlobal/MenuComplete/Image/Close")
                    ->GetComponent<Button>()
                    ->Press());
    ASSERT_TRUE(run.RunUntil([&] { return controller.gameStatus() == GameState::Map; }, 10));
    // Being back in the Map state does not mean the avatar has arrived, as the walk from level 2
    // to 3 takes further frames; hence a second wait.
    ASSERT_TRUE(run.RunUntil([&] { return AvatarNode() == 3; }, 10));
    EXPECT_EQ(map->GetLevel(2)->StarsCount, 2);
    EXPECT_EQ(StatusOf(3), Status::unlocked);
    EXPECT_EQ(GamePlayerPrefsData::Instance().OpenLevel(), 3);
    run.RunSeconds(1);
    EXPECT_TRUE(MapCamera::isInputEnabled());
}

// A saved open level beyond the map's nodes (a map made shorter) is kept to the last node.
TEST_F(LevelsMapTest, AnOpenLevelOrAreaBeyondTheMapIsKeptInsideWithALogLine) {
    Start(std::vector<int>(100, 1), 100, 5);
    EXPECT_EQ(AvatarNode(), 100);
    GamePlayerPrefsData::Instance().openLevel = 140;
    GamePlayerPrefsData::Instance().highestLevelUnlocked = 140;
    // The routine is started again on the changed save and checked without running a frame, so the
    // avatar must be placed before the routine first waits.
    map->StartRoutine(map->LoadAllMapCachedData());
    EXPECT_EQ(AvatarNode(), 100);
    EXPECT_TRUE(
        log.Contains("Open level 140 has no node on the map of 100 levels; level 100 is used"));
    EXPECT_EQ(map->GetMap(6), nullptr);
    EXPECT_EQ(map->GetMap(0), nullptr);
    EXPECT_TRUE(log.Contains("Map area 6 does not exist; the map has 5 areas"));
}

TEST_F(LevelsMapTest, ANewPlayerSeesTheFirstAreaAppearNodeByNodeAndTheCameraFreedAfter) {
    // No stars and no revealed area stand for a new player. The appearance of area 1 is still
    // going on after four seconds with the camera input off, and only its end gives the input
    // back.
    Start({}, 1, 0);
    EXPECT_FALSE(map->GetMap(1)->revealed());
    run.RunSeconds(4);
    EXPECT_FALSE(MapCamera::isInputEnabled());
    ASSERT_TRUE(run.RunUntil([] { return MapCamera::isInputEnabled(); }, 15));
    EXPECT_TRUE(map->GetMap(1)->revealed());
    EXPECT_EQ(GamePlayerPrefsData::Instance().HighestMapRevealed(), 1);
    EXPECT_EQ(StatusOf(1), Status::unlocked);
    EXPECT_EQ(AvatarNode(), 1);
}

}  // namespace
}  // namespace lantaro
