/*
 * Checks what happens around the map: the rating request, the camera's hand-over between map and
 * board, the play menu, the back key and the rule of one controller per world. Most tests call the
 * controller directly and look at the result without running a frame; frames are run only where
 * the behaviour depends on them, such as delays, screen changes, queued input and removal of a
 * second controller.
 */
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "level/LandscapeFit.h"
#include "map/MapCamera.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {
namespace {

using LevelMapTest = LevelFixture;

TEST_F(LevelMapTest, RatingIsAskedOnReturnAfterEveryNthLevelStart) {
    struct Case {
        const char* name;
        int every;
        bool rated;
        std::vector<int> askedAfter;  // level starts after which the return to the map asks
    };
    // The expected lists are the multiples of the interval among seven starts, so 3 gives 3 and 6.
    // Zero, a negative interval or an earlier rating gives none.
    const Case cases[] = {
        {"EveryThird", 3, false, {3, 6}}, {"EveryStart", 1, false, {1, 2, 3, 4, 5, 6, 7}},
        {"Never", 0, false, {}},          {"NegativeMeansNever", -2, false, {}},
        {"AlreadyRated", 3, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w{WorldOptions{.seed = 1, .dataRoot = {}}};
        LogCapture missingLevelErrors(w.log());  // no level file is needed here
        LevelManager& manager = BuildGameScene(w);
        manager.ShowRateEvery = c.every;
        GamePlayerPrefsData::Instance().IsRated = c.rated;
        GameObject& rate = *CanvasGlobal::Instance().rate;
        EXPECT_FALSE(rate.activeSelf());  // none before the first level
        std::vector<int> asked;
        for (int start = 1; start <= 7; ++start) {
            manager.SetGameStatus(GameState::PrepareGame);
            // Set on each round so that the check after the return proves the map resets it.
            manager.continueWatchAdsCount = 2;
            manager.SetGameStatus(GameState::Map);
            EXPECT_EQ(manager.continueWatchAdsCount, 0);
            if (rate.activeSelf()) {
                asked.push_back(start);
                // Closed by hand, or the popup would still be open on the next return and count as
                // asked again.
                rate.SetActive(false);
            }
        }
        EXPECT_EQ(asked, c.askedAfter);
    }
}

TEST_F(LevelMapTest, MapStateRaisesItsEvent) {
    int raised = 0;
    Subscription s = LevelManager::OnMapState().Subscribe([&] { ++raised; });
    // The scene is already on the map, so both calls repeat the current state and each must still
    // raise the event.
    lm.SetGameStatus(GameState::Map);
    lm.SetGameStatus(GameState::Map);
    EXPECT_EQ(raised, 2);
}

TEST_F(LevelMapTest, MapAndLevelTakeTurnsWithTheCamera) {
    world.screen() = Screen{.width = 1080, .height = 1920};
    Camera& camera = world.camera();
    MapCamera& mapCamera = *lm.gameObject().GetComponent<MapCamera>();
    // A handle can be tested after its object is destroyed, which a plain pointer could not.
    const Handle<GameObject> leftover =
        world.scene().CreateObject("leftover", lm.GameField.get()).handle();

    camera.position = {2, 30, -10};
    camera.orthographicSize = 4;
    // Leaving the map stores the camera position before moving it to the centre, and empties the
    // field at once.
    lm.EnableMap(false);
    EXPECT_EQ(lm.lastCameraPosition, (Vec3{2, 30, -10}));
    EXPECT_EQ(camera.position, (Vec3{0, 0, -10}));
    EXPECT_EQ(camera.orthographicSize, 4);  // the level keeps the camera's size
    EXPECT_FALSE(mapCamera.enabled());
    EXPECT_FALSE(lm.LevelsMap->activeSelf());
    EXPECT_TRUE(lm.Level->activeSelf());
    EXPECT_FALSE(leftover);

    world.scene().CreateObject("tile", lm.GameField.get());
    lm.GameField->SetActive(true);
    // The move made during the level must be dropped: the return uses the position stored on
    // leaving the map.
    camera.position = {5, 5, -10};
    lm.EnableMap(true);
    EXPECT_EQ(camera.position, (Vec3{2, 30, -10}));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1.78f * 7.95f * 0.5f);
    EXPECT_TRUE(mapCamera.enabled());
    EXPECT_TRUE(lm.LevelsMap->activeSelf());
    EXPECT_FALSE(lm.Level->activeSelf());
    EXPECT_FALSE(lm.GameField->activeSelf());
    EXPECT_TRUE(lm.GameField->children().empty());
}

// Tall phones fit the world to their width; wider screens show it as the 9:16 reference does,
// so a tablet or a landscape window does not cut the board off.
TEST_F(LevelMapTest, CameraSizeFollowsTheRoundedScreenShapeDownToTheReference) {
    struct Case {
        int width;
        int height;
        float ratio;
    };
    // The ratio is height over width, rounded to two places and never below 1.78. For 1242 by 2688
    // it is 2.164, so 2.16, and the camera size is 2.16 * 7.95 / 2 = 8.586. For 768 by 1024 it is
    // 1.33, which is raised to 1.78.
    for (const Case c : {Case{1080, 1920, 1.78f}, Case{1242, 2688, 2.16f}, Case{720, 1281, 1.78f},
                         Case{768, 1024, 1.78f}, Case{1000, 1000, 1.78f}, Case{1280, 800, 1.78f}}) {
        world.screen() = Screen{.width = c.width, .height = c.height};
        lm.EnableMap(true);
        EXPECT_FLOAT_EQ(world.camera().orthographicSize, c.ratio * 7.95f * 0.5f)
            << c.width << "x" << c.height;
    }
}

TEST_F(LevelMapTest, CameraFollowsTheScreenWhenItTurnsOrResizes) {
    // Lying down, the map shows the reference width between side bars while a board fills the
    // window's height with its panel beside it.
    const Screen lying{.width = 2688, .height = 1242};
    const Screen upright{.width = 1242, .height = 2688};
    ASSERT_TRUE(FitLandscape(lying));
    const float boardLyingDown = FitLandscape(lying)->cameraHalfHeight;
    for (const bool map : {false, true}) {
        world.screen() = upright;
        // Entering a level keeps the camera's size, so the map is opened first to give both passes
        // the same upright starting size.
        lm.EnableMap(true);
        lm.EnableMap(map);
        for (const auto& [screen, size] :
             {std::pair{lying, map ? 1.78f * 7.95f * 0.5f : boardLyingDown},
              std::pair{upright, 2.16f * 7.95f * 0.5f}}) {
            world.screen() = screen;
            // EnableMap is not called again, so one frame has to be enough to notice the new
            // screen.
            run.RunFrames(1);
            EXPECT_FLOAT_EQ(world.camera().orthographicSize, size)
                << screen.width << "x" << screen.height << (map ? " map" : " board");
        }
    }
}

TEST_F(LevelMapTest, OpenMapCountsTwentyLevelsAnArea) {
    // Levels divided by twenty, rounded up: 20 is still in area 1 and 21 begins area 2.
    const std::pair<int, int> cases[] = {{1, 1}, {19, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}};
    for (const auto& [level, area] : cases) {
        GamePlayerPrefsData::Instance().SetOpenLevel(level);
        EXPECT_EQ(lm.OpenMap(), area) << level;
    }
}

TEST_F(LevelMapTest, MenuPlayOpensAfterItsDelay) {
    GameObject& menu = *CanvasGlobal::Instance().UIMenuPlay;
    lm.ShowMenuPlay(1.0f);
    // The two runs end at 0.9 and 1.1 seconds, either side of the delay, so the exact opening
    // frame does not matter. A delay of 0 opens the menu within the call.
    run.RunSeconds(0.9);
    EXPECT_FALSE(menu.activeSelf());
    run.RunSeconds(0.2);
    EXPECT_TRUE(menu.activeSelf());

    menu.SetActive(false);
    lm.ShowMenuPlay(0);
    EXPECT_TRUE(menu.activeSelf());
}

TEST_F(LevelMapTest, SecondControllerRemovesItself) {
    GameObject& other = world.scene().CreateObject("OtherManager");
    LevelManager& second = other.AddComponent<LevelManager>();
    const Handle<GameObject> otherHandle = other.handle();
    EXPECT_NE(&second, &lm);
    EXPECT_EQ(LevelManager::THIS(), &lm);
    EXPECT_EQ(LevelManager::Instance(), &lm);
    // The duplicate goes only once a frame runs, and its whole object goes with it. Until then the
    // first controller already stays the registered one.
    run.RunFrames(1);
    EXPECT_FALSE(otherHandle);
    EXPECT_EQ(LevelManager::THIS(), &lm);
    EXPECT_EQ(LevelManager::Instance(), &lm);
}

TEST_F(LevelMapTest, EachWorldHasItsOwnController) {
    lm.SetGameStatus(GameState::PrepareGame);
    {
        // The inner scope destroys the second world, after which the static accessors must lead
        // back to the first controller with its count intact.
        World other{WorldOptions{.seed = 2, .dataRoot = {}}};
        LevelManager& otherManager = BuildGameScene(other);
        EXPECT_EQ(LevelManager::THIS(), &otherManager);
        EXPECT_EQ(otherManager.passLevelCounter, 0);
        EXPECT_EQ(otherManager.gameStatus(), GameState::Map);
        EXPECT_TRUE(other.scene().Find("LevelManager"));
    }
    EXPECT_EQ(LevelManager::THIS(), &lm);
    EXPECT_EQ(LevelManager::Instance(), &lm);
    EXPECT_EQ(lm.passLevelCounter, 1);
}

}  // namespace
}  // namespace lantaro

namespace lantaro {
namespace {

class BackKeyTest : public LevelFixture {
  protected:
    void PressBack() {
        // Queued input is only seen when a frame runs.
        world.input().Queue({.phase = Input::Phase::BackKey, .position = {}});
        run.RunFrames(1);
    }
};

TEST_F(BackKeyTest, LeavesTheGameOnTheMap) {
    PressBack();
    EXPECT_TRUE(world.quitRequested());
    EXPECT_FALSE(CanvasGlobal::Instance().UIMenuPause->activeSelf());
}

TEST_F(BackKeyTest, OpensThePauseMenuWhilePlaying) {
    // The board must allow a swap that makes a line, or the level would end by itself.
    StartLevel(LevelText(3, 3, "11 11 11\n11 11 11\n11 11 11\n"));
    PressBack();
    EXPECT_FALSE(world.quitRequested());
    EXPECT_TRUE(CanvasGlobal::Instance().UIMenuPause->activeSelf());
}

}  // namespace
}  // namespace lantaro
