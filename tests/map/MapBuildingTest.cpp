/*
 * Covers the buildings beside the map's nodes: the status they get on load, the reward handed out
 * when one is finished, the popup that offers it, and the squid whose ink turns hidden buildings
 * locked. Building levels are looked up in the shipped map file instead of being written down
 * here, so the tests follow changes in its layout. A finished building stores its reward as
 * pending and opens the popup later, and the popup tests skip that path by setting the current
 * reward directly. Routines run on the map and advance only while the headless runner runs frames.
 */
#include <variant>

#include <gtest/gtest.h>

#include "level/LevelManager.h"
#include "map/MapBuildingAnim.h"
#include "map/MapData.h"
#include "map/MapReward.h"
#include "map/MapRewardUI.h"
#include "map/SquidSwimAndSpit.h"
#include "map/StartedMap.h"
#include "platform/Animation.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progress/CanvasGlobal.h"
#include "progress/InitScript.h"

namespace lantaro {
namespace {

using BS = BuildingStatus;

// The levels of the shipped map's buildings (gates left out) in an area, in level order.
std::vector<int> BuildingLevels(int area) {
    // Areas count from 1 here but from 0 in the file's list. A file that fails to load holds the
    // error instead of the map, and std::get then throws, which fails the calling test.
    const auto read = LoadMapFile(std::string(LANTARO_DATA) + "/Map/map.json", 100);
    std::vector<int> levels;
    for (const MapNodeData& node : std::get<MapData>(read).areas[area - 1].nodes) {
        if (node.building && !node.building->isGate) {
            levels.push_back(node.number);
        }
    }
    return levels;
}

class MapBuildingTest : public StartedMap {
  protected:
    GameObject& Popup() const { return *CanvasGlobal::Instance().UIMapReward; }
    MapRewardUI& Offer() const { return *Popup().GetComponent<MapRewardUI>(); }
    static bool Shown(const Handle<GameObject>& part) { return part->activeSelf(); }
    // Runs a routine on the map to its end.
    void RunToEnd(Routine routine, double seconds) {
        // The handle is kept so that the end of the routine can be seen. A failed ASSERT leaves
        // only this helper, and the test that called it goes on.
        RoutineHandle running = map->Run(std::move(routine));
        ASSERT_TRUE(run.RunUntil([&] { return !running.IsRunning(); }, seconds));
    }
    void Offered(BuildingRewardType type, int count) {
        // The popup takes its reward from these shared values, so they are set before it is shown.
        // The half second afterwards lets it finish opening, or close itself when there is nothing
        // to give.
        MapReward::CurrentBuildingReward() = type;
        MapReward::CurrentBuildingRewardCount() = count;
        CanvasGlobal::Show(CanvasGlobal::Instance().UIMapReward);
        run.RunSeconds(0.5);
    }
};

TEST_F(MapBuildingTest, EachBuildingFollowsItsAreaAndItsLevelWhenTheMapLoads) {
    const std::vector<int> meadow = BuildingLevels(1);
    ASSERT_GE(meadow.size(), 3u);
    const int won = meadow[0];
    const int open = meadow[1];
    const int ahead = meadow[2];
    // Level n sits at index n - 1. Levels below the open one get two stars, the open one and those
    // after it none, except for the building ahead, which gets three to show that stars alone do
    // not complete a building.
    std::vector<int> stars(static_cast<std::size_t>(ahead), 0);
    for (int level = 1; level < open; ++level) {
        stars[static_cast<std::size_t>(level - 1)] = 2;
    }
    stars[static_cast<std::size_t>(ahead - 1)] = 3;  // from an old save
    Start(stars, open, 1);
    struct Case {
        int level;
        BS status;
        bool rewardShown;
    };
    // Of the three buildings in the shown area, only the one below the open level is completed and
    // has lost its reward picture. A building in a hidden area is neutral, which shows neither the
    // locked nor the unlocked form.
    const Case cases[] = {
        {won, BS::completed, false},
        {open, BS::locked, true},
        {ahead, BS::locked, true},                   // stars, but beyond the highest level
        {BuildingLevels(2)[0], BS::neutral, false},  // its area is hidden
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const MapBuilding& building = BuildingOf(c.level);
        EXPECT_EQ(building.buildingStatus, c.status);
        EXPECT_EQ(Shown(building.buildingLocked), c.status == BS::locked);
        EXPECT_EQ(Shown(building.buildingUnlocked), c.status == BS::completed);
        EXPECT_EQ(building.Reward->gameObject().activeSelf(), c.rewardShown);
    }
    // A gate stays closed while the area behind it is hidden, its own area shown or not.
    EXPECT_EQ(GateOf(1).buildingStatus, BS::locked);
    EXPECT_EQ(GateOf(2).buildingStatus, BS::locked);
    EXPECT_TRUE(Shown(GateOf(2).buildingLocked));
}

TEST_F(MapBuildingTest, FinishingABuildingBurstsThereHandsOutItsRewardAndSavesIt) {
    const int level = BuildingLevels(1)[0];
    // Every level before the building is won and the building's own level is the open one, so it
    // starts out locked.
    Start(std::vector<int>(static_cast<std::size_t>(level - 1), 1), level, 1);
    MapLevel& node = *map->GetLevel(level);
    MapBuilding& building = BuildingOf(level);
    const MapReward& reward = *building.Reward;
    GameObject& burst = *map->ParticleBuildingUnlock;
    // One burst object serves all buildings: it is moved to the building being finished and must
    // be back at this place when the routine ends.
    const Vec3 restingAt = burst.transform().position();

    // Asked for the status it has: nothing happens, and nothing is handed out.
    RunToEnd(node.RevealBuildingStatus(BS::locked, 0), 1);
    run.RunSeconds(3);
    EXPECT_FALSE(Popup().activeSelf());
    EXPECT_EQ(GamePlayerPrefsData::Instance().MapRewardPending, "");

    // The routine lasts between 1 and 2.1 seconds: the status and the burst are checked in the
    // middle of it, the return of the burst and the pending reward after it.
    RoutineHandle finishing = map->Run(node.RevealBuildingStatus(BS::completed, 0));
    run.RunSeconds(1);
    EXPECT_EQ(building.buildingStatus, BS::completed);
    EXPECT_TRUE(Shown(building.buildingUnlocked));
    EXPECT_TRUE(burst.activeSelf());
    EXPECT_EQ(burst.transform().position(), building.GetPosition());
    EXPECT_TRUE(finishing.IsRunning());
    run.RunSeconds(1.1);
    EXPECT_FALSE(finishing.IsRunning());
    EXPECT_EQ(burst.transform().position(), restingAt);
    // Handed out: kept in the saved data at once, offered after the reward's own show.
    const std::string handed = std::string(BuildingRewardName(reward.BuildingReward)) + ":" +
                               std::to_string(reward.BuildingRewardCount);
    EXPECT_EQ(GamePlayerPrefsData::Instance().MapRewardPending, handed);
    // A separate object reads the stores afresh, which proves the reward was written out and not
    // just held by the running instance.
    GamePlayerPrefsData stored;
    stored.ReadStores();
    EXPECT_EQ(stored.MapRewardPending, handed);
    // Counted from the start of the routine, the popup is still closed at 3.4 seconds and open at
    // 3.7.
    run.RunSeconds(1.3);
    EXPECT_FALSE(Popup().activeSelf());
    run.RunSeconds(0.3);
    EXPECT_TRUE(Popup().activeSelf());
    EXPECT_EQ(Offer().mapRewardValue, reward.BuildingRewardCount);
}

TEST_F(MapBuildingTest, ThePopupOffersTheRewardAndTwiceItUnlessItIsFiveLivesOrMore) {
    Start({2, 2}, 3, 1);
    InitScript& economy = InitScript::Instance();
    economy.SetLife(0);
    struct Case {
        BuildingRewardType type;
        int count;
        std::string better;  // empty: not offered
        std::function<int()> owned;
    };
    // The better offer is twice the count, so 4 lives give 8. Five lives are offered alone, and
    // the single offer then glows and is drawn larger, at 1.1424 instead of 1.
    const Case cases[] = {
        {BuildingRewardType::Gems, 3, "6", [&] { return economy.Gems(); }},
        {BuildingRewardType::Life, 4, "8", [&] { return economy.Life(); }},
        {BuildingRewardType::Life, 5, "", [&] { return economy.Life(); }},
        {BuildingRewardType::Hand, 2, "4", [&] { return economy.GetBoostCount(BoostType::Hand); }},
        {BuildingRewardType::Stripes, 1, "2",
         [&] { return economy.GetBoostCount(BoostType::Stripes); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(BuildingRewardName(c.type)) + " " + std::to_string(c.count));
        // Lives are set back before the count is noted, so what earlier cases handed out does not
        // carry over.
        economy.SetLife(0);
        const int before = c.owned();
        Offered(c.type, c.count);
        ASSERT_TRUE(Popup().activeSelf());
        MapRewardUI& offer = Offer();
        EXPECT_EQ(offer.NormalRewardCount->text, std::to_string(c.count));
        EXPECT_EQ(offer.NormalRewardImage->sprite, RewardPictureName(c.type));
        const bool better = !c.better.empty();
        EXPECT_EQ(Shown(offer.BetterReward), better);
        EXPECT_EQ(Shown(offer.OrText), better);
        EXPECT_EQ(Shown(offer.NormalRewardGlow), !better);
        EXPECT_FLOAT_EQ(offer.NormalReward->transform().localScale.x, better ? 1 : 1.1424f);
        if (better) {
            EXPECT_EQ(offer.BetterRewardCount->text, c.better);
        }
        offer.GetNormalReward();
        run.RunSeconds(0.5);
        // Taking the normal reward adds the plain count, also when the doubled one was on offer.
        EXPECT_EQ(c.owned(), before + c.count);
        EXPECT_FALSE(Popup().activeSelf());
    }
}

TEST_F(MapBuildingTest, APopupWithNothingToHandOutClosesAndAnAdvertNotWatchedChangesNothing) {
    Start({2, 2}, 3, 1);
    // A count of zero and a type of none are each enough to close the popup, so the two are tried
    // apart.
    Offered(BuildingRewardType::Gems, 0);
    EXPECT_FALSE(Popup().activeSelf());
    Offered(BuildingRewardType::none, 4);
    EXPECT_FALSE(Popup().activeSelf());

    // No advert service has a video here: the player is told so, the offer stays as it was.
    Offered(BuildingRewardType::Gems, 3);
    Offer().GetBetterReward();
    run.RunSeconds(1);
    EXPECT_TRUE(CanvasGlobal::Instance().UINoVideo->activeSelf());
    EXPECT_TRUE(Offer().betterOffered());
    EXPECT_EQ(Offer().mapRewardValue, 3);
    EXPECT_EQ(Offer().NormalRewardCount->text, "3");
}

// A squid with four ink blobs over six buildings: the first four in level order are spat on
// and turn locked, the others wait for the next load. A second swim is waited for as well.
TEST_F(MapBuildingTest, TheSquidSpitsItsInkOnTheFirstBuildingsUntilItHasNoneLeft) {
    Start({2, 2}, 3, 1);
    SquidSwimAndSpit* squid = map->Squid();
    ASSERT_NE(squid, nullptr);
    // Limits the ink to fewer blobs than there are targets, so that it runs out during the first
    // swim.
    squid->squidInkSpits.resize(4);
    std::vector<MapLevel*> targets;
    for (int area : {2, 3}) {
        for (int level : BuildingLevels(area)) {
            targets.push_back(map->GetLevel(level));
        }
    }
    // Cuts the list to its first six buildings. Areas 2 and 3 must hold at least that many, as
    // resize would otherwise fill up with null pointers that the loops below dereference.
    targets.resize(6);
    RunToEnd(squid->StartAnimation(targets), 20);
    const int firstAppear = squid->animationCounter;
    run.RunSeconds(2);  // the last blob's flight and splash
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(targets[i]->Number);
        EXPECT_EQ(targets[i]->Building->buildingStatus, i < 4 ? BS::locked : BS::neutral);
    }
    EXPECT_TRUE(squid->squidInkSpits.empty());
    // What the ink uncovered has appeared and, once in view, settled into its loop.
    const MapBuilding& spat = *targets[0]->Building;
    // The loop animations start once the building is in view, so the camera is moved to its height
    // first.
    world.camera().position.y = spat.GetPosition().y;
    run.RunSeconds(1);
    EXPECT_EQ(spat.Reward->gameObject().GetComponent<Animation>()->playingClip(), "MapRewardIdle");
    ASSERT_FALSE(spat.BuildingAnims.empty());
    EXPECT_EQ(spat.BuildingAnims[0]->gameObject().GetComponent<Animation>()->playingClip(), "Loop");

    RoutineHandle second = map->Run(squid->StartAnimation({targets[4], targets[5]}));
    run.RunSeconds(2);
    EXPECT_TRUE(second.IsRunning());
    ASSERT_TRUE(run.RunUntil([&] { return !second.IsRunning(); }, 20));
    // The counter goes round through 1, 2 and 3: after 1 comes 2, and after 3 it is 1 again. The
    // swim takes place without ink too, and its targets stay neutral.
    EXPECT_EQ(squid->animationCounter, firstAppear % 3 + 1);
    EXPECT_EQ(targets[5]->Building->buildingStatus, BS::neutral);

    // With no targets the routine ends almost at once and leaves only a log line, hence the short
    // limit.
    RunToEnd(squid->StartAnimation({}), 0.1);
    EXPECT_TRUE(log.Contains("No target to spit on."));
}

}  // namespace
}  // namespace lantaro
