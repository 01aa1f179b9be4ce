/*
 * Checks the reuse of effect objects and the camera shake that goes with explosions. Effects are
 * made ahead of time and kept inactive; taking one out activates it, and it goes back to its pool
 * when its animation ends, so the tests compare pool sizes before and after running time. The
 * fixtures build a whole game scene in a world with a fixed seed, while the tests of the plain
 * pool and the named pools need only a world.
 */
#include "match/Match3Pool.h"

#include <gtest/gtest.h>

#include "BoardActions.h"
#include "match/Rotator.h"
#include "match/ScreenShake.h"
#include "match/SimplePool.h"
#include "match/SimplePoolHelper.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro::test {
namespace {

// The order of the members matters, since they are initialised as declared: the world comes first,
// the scene is built in it, and only then is the pool instance looked up and dereferenced.
class Pools : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 5, .dataRoot = {}}};
    LevelManager& lm = BuildGameScene(world);
    Match3Pool& pools = *Match3Pool::Instance();
    HeadlessRunner run{world};
};

TEST_F(Pools, EffectsAreMadeInAdvanceAndIdle) {
    const std::pair<SimplePool*, std::size_t> expected[] = {
        {&pools.PoolBombVFX, 10},     {&pools.PoolStripesVFX, 10},
        {&pools.PoolKnitballVFX, 15}, {&pools.PoolExtraMovesAndTimeVFX, 1},
        {&pools.PoolHammerVFX, 1},    {&pools.PoolHandVFX, 1},
        {&pools.PoolWandVFX, 1}};
    for (const auto& [pool, count] : expected) {
        ASSERT_EQ(pool->pool.size(), count);
        for (const SimplePool::Object& effect : pool->pool) {
            EXPECT_FALSE(effect->activeSelf());
            EXPECT_EQ(effect->parent(), &pools.gameObject());
        }
    }
}

// Ten explosions are made in advance, so asking for eleven empties the pool and forces one more to
// be made. That one returns as well, leaving the pool at eleven.
TEST_F(Pools, AnEleventhExplosionIsMadeAndAllReturnWhenTheyEnd) {
    std::vector<SimplePool::Object> playing = pools.PoolBombVFX.Pop(11);
    EXPECT_TRUE(pools.PoolBombVFX.pool.empty());
    for (const SimplePool::Object& effect : playing) {
        ASSERT_TRUE(effect);
        EXPECT_TRUE(effect->activeSelf());
    }
    run.RunSeconds(1);
    EXPECT_EQ(pools.PoolBombVFX.pool.size(), 11u);
    EXPECT_FALSE(playing.back()->activeSelf());
}

TEST_F(Pools, ASecondPoolRemovesItself) {
    GameObject& second = world.scene().CreateObject("Match3Pool");
    Match3Pool& copy = second.AddComponent<Match3Pool>();
    // One frame gives the second pool time to remove itself. After that only the address of copy
    // is compared; the object behind it is not touched.
    run.RunFrames(1);
    EXPECT_EQ(Match3Pool::Instance(), &pools);
    EXPECT_NE(Match3Pool::Instance(), &copy);
    EXPECT_EQ(world.scene().Find("Match3Pool"), &pools.gameObject());
}

TEST_F(Pools, APieceDestroyedByAColourBombSparklesAndTheSparkleReturns) {
    // The level text has to be in the resources before the status changes to PrepareGame, because
    // the board is made from it. The wait ends with a failure if play has not begun within 10
    // seconds.
    world.resources().AddText("Levels/1", LevelText().Size(3, 3).Colours(3).Text());
    lm.SetGameStatus(GameState::PrepareGame);
    ASSERT_TRUE(run.RunUntil([&] { return lm.gameStatus() == GameState::Playing; }, 10));
    lm.GetSquare(1, 1)->item->DestroyItem(true, true);
    EXPECT_EQ(pools.PoolKnitballVFX.pool.size(), 14u);
    run.RunSeconds(1);
    EXPECT_EQ(pools.PoolKnitballVFX.pool.size(), 15u);
}

TEST_F(Pools, SparkleSpinsEachTick) {
    GameObject& sparkle = *pools.PoolKnitballVFX.Pop();
    Rotator& rotator = *sparkle.GetComponent<Rotator>();
    const float before = rotator.updatedRotation.z;
    for (int tick = 0; tick < 10; ++tick) {
        world.Step(kFixedStep);
    }
    // The speed is applied once per fixed step and not scaled by time, so ten steps add exactly
    // ten times its z value.
    EXPECT_FLOAT_EQ(sparkle.transform().localRotation, before + 10 * rotator.speed.z);
}

// --- the pool itself ---

TEST(SimplePool, PopsLastPushedSkipsGoneObjectsAndRefillsFromItsBlueprint) {
    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    int pushed = 0;
    int popped = 0;
    SimplePool pool(
        Template{"Fx", [](GameObject&) {}}, nullptr, [&](GameObject&) { ++pushed; },
        [&](GameObject&) { ++popped; });
    EXPECT_TRUE(pool.Populate(0));
    ASSERT_TRUE(pool.Populate(3));
    EXPECT_EQ(pushed, 3);
    const SimplePool::Object first = pool.pool.front();
    const SimplePool::Object last = pool.pool.back();
    // Destroying the object does not take its entry out of the pool's list, so Pop has to cope
    // with entries whose object is gone.
    world.scene().DestroyImmediate(*pool.pool[1]);
    EXPECT_EQ(pool.Pop(), last);
    EXPECT_EQ(pool.Pop(), first) << "the gone entry between them is skipped";
    const SimplePool::Object fresh = pool.Pop();
    EXPECT_TRUE(fresh) << "an empty pool makes a new object";
    EXPECT_EQ(popped, 3);
    pool.Push(SimplePool::Object());
    EXPECT_TRUE(pool.pool.empty()) << "pushing none is ignored";
    pool.Push(fresh);
    pool.Clear(true);
    EXPECT_TRUE(pool.pool.empty());
    // The removal of the cleared objects is complete only after the world has stepped, so the
    // handle is tested afterwards.
    world.Step(kFrameStep30);
    EXPECT_FALSE(fresh) << "cleared with its objects";
}

// This pool has no blueprint to make objects from, so a request for two must fail, while popping
// zero simply gives an empty list.
TEST(SimplePool, PopulateFailsOnlyWhenNothingCanBeMade) {
    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    SimplePool pool;
    EXPECT_FALSE(pool.Populate(2));
    EXPECT_TRUE(pool.Pop(0).empty());
}

TEST(SimplePoolHelper, NamedPoolsAreMadeOnceAndApartFromTheDefault) {
    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    GameObject& object = world.scene().CreateObject("Fx");
    SimplePoolHelper::Pool(object.handle(), "sparks");
    // Addresses are compared, which shows that asking twice for a name gives the very same pool
    // and not an equal one.
    EXPECT_EQ(&SimplePoolHelper::GetPool("sparks"), &SimplePoolHelper::GetPool("sparks"));
    EXPECT_TRUE(SimplePoolHelper::GetPool().pool.empty());
    EXPECT_EQ(SimplePoolHelper::Pop("sparks"), object.handle());
}

// --- the camera shake ---

class Shake : public Pools {
  protected:
    ScreenShake& shake = *lm.screenShake;
    Camera& camera = world.camera();
};

TEST_F(Shake, MovesAndZoomsTheCameraThenPutsItBackExactly) {
    // Distinctive values, so that a shake which put the camera back to some standard place would
    // be noticed. The final comparison is exact, because any small remainder would add up over
    // many shakes.
    camera.position = {0.3f, 7.25f, -10};
    camera.orthographicSize = 6.4f;
    shake.ShakeBombExplosion();
    EXPECT_TRUE(shake.isShaking);
    EXPECT_LT(camera.orthographicSize, 6.4f);
    run.RunSeconds(0.3);
    EXPECT_NE(camera.position, (Vec3{0.3f, 7.25f, -10}));
    run.RunSeconds(0.5);
    EXPECT_FALSE(shake.isShaking);
    EXPECT_EQ(camera.position, (Vec3{0.3f, 7.25f, -10}));
    EXPECT_EQ(camera.orthographicSize, 6.4f);
}

TEST_F(Shake, StaysOnItsAxisAndDropsPresetsAskedForMeanwhile) {
    const Vec3 start = camera.position;
    shake.ShakeHorizontal();
    shake.ShakeVertical();
    // The vertical request arrives while the horizontal shake runs and is dropped, not queued: one
    // routine remains and y never changes.
    EXPECT_EQ(shake.runningRoutineCount(), 1u);
    for (int frame = 0; frame < 10; ++frame) {
        run.RunFrames(1);
        EXPECT_EQ(camera.position.y, start.y);
        EXPECT_EQ(camera.position.z, start.z);
    }
}

TEST_F(Shake, AStripeShakesAlongItsLine) {
    world.resources().AddText("Levels/1", LevelText().Size(3, 3).Colours(3).Text());
    lm.SetGameStatus(GameState::PrepareGame);
    ASSERT_TRUE(run.RunUntil([&] { return lm.gameStatus() == GameState::Playing; }, 10));
    Item& piece = *lm.GetSquare(1, 1)->item;
    const Vec3 start = camera.position;
    // Destroying a column must leave the camera's x alone. It also borrows one stripe effect, so
    // the pool goes from 10 to 9 and back to 10.
    piece.DestroyVertical();
    EXPECT_TRUE(shake.isShaking);
    EXPECT_EQ(pools.PoolStripesVFX.pool.size(), 9u);
    run.RunFrames(3);
    EXPECT_EQ(camera.position.x, start.x);
    run.RunSeconds(1);
    EXPECT_EQ(pools.PoolStripesVFX.pool.size(), 10u);
}

// Reduced motion: every preset leaves the camera where it was, and takes the same random
// numbers as a shake that moves it, so the pieces dealt afterwards are the same.
TEST_F(Shake, ReducedMotionKeepsTheCameraStillAndTheRandomNumbersAsTheyWere) {
    // Each call builds a fresh world with seed 5, so two calls with the same preset differ only in
    // the setting. The number returned is drawn after the shake, and it matches only if both
    // shakes used up the same amount of random numbers.
    const auto nextDraw = [](bool reduced, void (ScreenShake::*preset)()) {
        World shaken{WorldOptions{.seed = 5, .dataRoot = {}}};
        LevelManager& manager = BuildGameScene(shaken);
        GamePlayerPrefsData::Instance().IsReducedMotionActive = reduced;
        Camera& view = shaken.camera();
        const Vec3 position = view.position;
        const float size = view.orthographicSize;
        bool moved = false;
        ((*manager.screenShake).*preset)();
        HeadlessRunner runner{shaken};
        for (int frame = 0; frame < 30; ++frame) {
            runner.RunFrames(1);
            moved = moved || view.position != position || view.orthographicSize != size;
        }
        // Checks both directions at once: without reduced motion the camera must have moved in
        // some frame, and with it in none.
        EXPECT_NE(moved, reduced);
        return shaken.random().Range(0, 1'000'000);
    };
    for (const auto preset : {&ScreenShake::ShakeBombExplosion, &ScreenShake::ShakeHammer,
                              &ScreenShake::ShakeHorizontal, &ScreenShake::ShakeVertical}) {
        EXPECT_EQ(nextDraw(true, preset), nextDraw(false, preset));
    }
}

// Reduced motion: a flash is gone halfway through its animation, which still ends (and hands
// the effect back) when it did.
TEST_F(Shake, ReducedMotionEndsAFlashHalfwayAndReturnsItOnTime) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        GamePlayerPrefsData::Instance().IsReducedMotionActive = reduced;
        GameObject& flash = *pools.PoolStripesVFX.Pop();
        // 0.25 seconds is past the halfway point of 0.2, so alpha is 0 only with reduced motion,
        // yet the effect is still out of the pool. Another 0.3 seconds passes the end at 0.4, and
        // the pool is back to 10 for the next round.
        run.RunSeconds(0.25);  // of its 0.4 s
        const float alpha = flash.GetComponent<SpriteRenderer>()->color.a;
        EXPECT_EQ(alpha == 0, reduced) << alpha;
        EXPECT_EQ(pools.PoolStripesVFX.pool.size(), 9u);
        run.RunSeconds(0.3);
        EXPECT_EQ(pools.PoolStripesVFX.pool.size(), 10u);
    }
}

}  // namespace
}  // namespace lantaro::test
