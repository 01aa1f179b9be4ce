/*
 * Checks the rules for lives, gems and boosts, the events they raise and the moment they reach the
 * device. Tests set a starting state on saved() and then change it through economy(), which limits
 * the values, tells subscribers and marks the data as changed. Changes wait in memory until the
 * frame ends, so a frame has to run before a test looks at the stored text or calls Restart, which
 * starts the game again the given number of seconds later. The last tests add SaveTriggers, which
 * saves when the application pauses, resumes or quits.
 */
#include <string>
#include <vector>

#include "SavedGameFixture.h"
#include "platform/ApplicationEvents.h"
#include "progress/SaveTriggers.h"

namespace lantaro {
namespace {

using Economy = SavedGameFixture;

// Lives are held between 0 and 5. Writing 9 over 2 stores 5 and raises the full event once;
// writing 5 over 5 raises nothing. The not-full event is less strict: writing 3 over 3 still
// raises it.
TEST_F(Economy, LifeWritesStayInRangeAndTellWhetherLivesAreFull) {
    struct Case {
        const char* name;
        int before;
        int written;
        int stored;
        int fullEvents;
        int notFullEvents;
    };
    const Case cases[] = {
        {"ReachesTheCap", 4, 5, 5, 1, 0},     {"BeyondTheCap", 2, 9, 5, 1, 0},
        {"AlreadyFull", 5, 5, 5, 0, 0},       {"Negative", 3, -4, 0, 0, 1},
        {"UnchangedBelowCap", 3, 3, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saved().Life = c.before;
        int full = 0;
        int notFull = 0;
        // Both subscriptions end with the round, as do the counters they capture by reference.
        Subscription a = InitScript::LifeFullEvent().Subscribe([&] { ++full; });
        Subscription b = InitScript::LifeNotFullEvent().Subscribe([&] { ++notFull; });
        economy().SetLife(c.written);
        EXPECT_EQ(economy().Life(), c.stored);
        EXPECT_EQ(full, c.fullEvents);
        EXPECT_EQ(notFull, c.notFullEvents);
    }
    // Spending at 0 stays at 0 and leaves no debt: adding 2 and spending 1 afterwards gives 1.
    saved().Life = 0;
    economy().SpendLife(1);
    EXPECT_EQ(economy().Life(), 0);
    economy().AddLife(2);
    economy().SpendLife(1);
    EXPECT_EQ(economy().Life(), 1);
    economy().RestoreLifes();
    EXPECT_TRUE(economy().IsMaxLife());
}

// The grant is 5 lives and 20 gems. After spending, 4 and 12 are left, and a second
// GrantFirstLaunch in the next run must not fill them up again.
TEST_F(Economy, FirstLaunchGrantsLivesAndGemsOnce) {
    saved().Load();
    economy().GrantFirstLaunch();
    EXPECT_EQ(economy().Life(), 5);
    EXPECT_EQ(economy().Gems(), 20);
    economy().SpendLife(1);
    economy().SpendGems(8);
    // Lets the frame end so that the spent amounts and the launch mark are stored; Restart reads
    // only what has been saved.
    run->RunFrames(1);
    Restart(60);
    economy().GrantFirstLaunch();
    EXPECT_EQ(economy().Life(), 4);
    EXPECT_EQ(economy().Gems(), 12);
}

// The events tell the story: 10 is set, the spend of -5 raises nothing, 3 more make 13, spending
// 20 stops at 0, and setting -1 gives 0 again. That last event comes although the count was 0
// already.
TEST_F(Economy, GemsNeverGoBelowZeroAndANegativeSpendSpendsNothing) {
    std::vector<int> seen;
    Subscription s = InitScript::GemCountChangeEvent().Subscribe([&](int g) { seen.push_back(g); });
    economy().SetGems(10);
    economy().SpendGems(-5);
    economy().AddGems(3);
    economy().SpendGems(20);
    economy().SetGems(-1);
    EXPECT_EQ(seen, (std::vector<int>{10, 13, 0, 0}));
    EXPECT_TRUE(log->Contains("A negative amount of gems cannot be spent: -5"));
}

// None has no stored count, so it reads 0, as does a number outside the enum. Setting it still
// raises its event, which is why {None, 3} heads the expected list. Adding 0 or a negative number,
// or buying a pack of -3, changes nothing and raises nothing.
TEST_F(Economy, BoostCountsAndTheirEvents) {
    std::vector<std::pair<BoostType, int>> seen;
    Subscription s = InitScript::BoostCountChangeEvent().Subscribe(
        [&](BoostType type, int count) { seen.emplace_back(type, count); });
    economy().SetBoostCount(BoostType::None, 3);
    EXPECT_EQ(economy().GetBoostCount(BoostType::None), 0);
    EXPECT_EQ(economy().GetBoostCount(static_cast<BoostType>(42)), 0);
    economy().AddBoostCount(BoostType::Bomb, 0);
    economy().AddBoostCount(BoostType::Bomb, -2);
    economy().AddBoostCount(BoostType::Bomb, 2);
    economy().SpendBoost(BoostType::Bomb);
    economy().BuyBoost(BoostType::Hand, 30, 3);
    economy().BuyBoost(BoostType::Hand, 30, 3);  // a second pack adds to the first
    economy().BuyBoost(BoostType::Hand, 30, -3);
    EXPECT_EQ(economy().GetBoostCount(BoostType::Bomb), 1);
    EXPECT_EQ(economy().GetBoostCount(BoostType::Hand), 6);
    const std::vector<std::pair<BoostType, int>> expected{{BoostType::None, 3},
                                                          {BoostType::Bomb, 2},
                                                          {BoostType::Bomb, 1},
                                                          {BoostType::Hand, 3},
                                                          {BoostType::Hand, 6}};
    EXPECT_EQ(seen, expected);
}

TEST_F(Economy, ChangesOfAFrameAreSavedOnceAtItsEnd) {
    saved().Load();
    // Counts from after loading, so that a save made by Load itself is not taken for one of the
    // frames' saves.
    const int before = secure->saveCount();
    run->RunFrames(2);
    EXPECT_EQ(secure->saveCount(), before);  // nothing changed, nothing written

    // Four changes and a single save at the frame's end. The gems are 0 + 25 - 5 = 20 in the
    // stored text.
    economy().AddGems(25);
    economy().SetLife(3);
    economy().AddBoostCount(BoostType::Stripes, 2);
    economy().SpendGems(5);
    EXPECT_EQ(secure->saveCount(), before);  // not in the middle of the frame
    run->RunFrames(1);
    EXPECT_EQ(secure->saveCount(), before + 1);
    const std::string text = SavedText("GameData");
    EXPECT_NE(text.find("#Life=3#Gems=20#"), std::string::npos) << text;
    EXPECT_NE(text.find("#BoostStripes=2#"), std::string::npos) << text;
    run->RunFrames(3);
    EXPECT_EQ(secure->saveCount(), before + 1);

    // Killed right after: the purchase is on the device.
    Restart(1);
    EXPECT_EQ(economy().Gems(), 20);
    EXPECT_EQ(economy().GetBoostCount(BoostType::Stripes), 2);
}

TEST_F(Economy, AFailedSaveKeepsThePreviousOneAndIsTriedAtTheNextTrigger) {
    saved().Load();
    // SaveTriggers, added further down, hands out the first launch's grant, which would disturb
    // the 99 gems this test follows.
    saved().IsFirstTimeLaunch = false;
    economy().SetGems(10);
    run->RunFrames(1);
    secure->SetFailSaves(true);
    // Fails in the frame's own save. The device keeps 10 while memory holds 99, and the data stays
    // marked as unsaved, without which the later trigger would have nothing to go by.
    economy().SetGems(99);
    run->RunFrames(1);
    EXPECT_TRUE(log->ContainsError("Game data could not be saved: the previous save is kept"));
    EXPECT_NE(SavedText("GameData").find("#Gems=10#"), std::string::npos);
    EXPECT_TRUE(saved().hasUnsavedChanges());
    secure->SetFailSaves(false);
    run->RunFrames(2);
    EXPECT_NE(SavedText("GameData").find("#Gems=10#"), std::string::npos);  // waits for a trigger

    GameObject& keeper = world->scene().CreateObject("SaveTriggers");
    keeper.AddComponent<SaveTriggers>();
    // The pause is the next trigger. The save is made during the event itself, with no frame in
    // between, since a paused application may not get another one.
    ApplicationEvents::Of(*world).pauseChanged.Raise(true);
    EXPECT_NE(SavedText("GameData").find("#Gems=99#"), std::string::npos);
    EXPECT_FALSE(saved().hasUnsavedChanges());
}

// Adding SaveTriggers loads the data and gives the first launch's grant. After that each
// application event saves exactly once, even when nothing has changed since the one before.
TEST_F(Economy, PauseResumeAndQuitEachSave) {
    GameObject& keeper = world->scene().CreateObject("SaveTriggers");
    keeper.AddComponent<SaveTriggers>();
    EXPECT_TRUE(saved().IsDataLoaded);
    EXPECT_EQ(economy().Gems(), 20);  // the first launch's grant
    ApplicationEvents& app = ApplicationEvents::Of(*world);
    // Read after the keeper has done its starting work, whose saves must not be counted.
    int expected = secure->saveCount();
    app.pauseChanged.Raise(true);
    EXPECT_EQ(secure->saveCount(), ++expected);
    app.pauseChanged.Raise(false);
    EXPECT_EQ(secure->saveCount(), ++expected);
    app.quitting.Raise();
    EXPECT_EQ(secure->saveCount(), ++expected);
    // Switched off, the keeper no longer hears the application, so quitting adds no save.
    keeper.SetActive(false);
    app.quitting.Raise();
    EXPECT_EQ(secure->saveCount(), expected);
}

}  // namespace
}  // namespace lantaro
