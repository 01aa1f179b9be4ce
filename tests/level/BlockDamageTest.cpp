/*
 * Checks what DestroyBlock does to a square, its neighbours and the objects it removes. The table
 * test builds a one-row board for each case, applies the hits in order and compares types, layer
 * counts, score, block goal and sounds. The other tests follow one square in time: the goal event
 * per broken layer, then how a removed layer looks and how long its object lives after it has left
 * the square.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "level/FlyingLayer.h"
#include "platform/SpriteRenderer.h"

namespace lantaro {
namespace {

using T = SquareTypes;

struct Hit {
    int col;
    int row;
};

// One board, the hits it takes and the totals expected after the last of them. types and layers
// need one entry per column, since the test indexes them by column.
struct DamageCase {
    const char* name;
    int cols;
    std::string row;  // a one-row board
    std::vector<Hit> hits;
    std::vector<T> types;  // after the hits, left to right
    std::vector<std::size_t> layers;
    int score;
    int blocksBroken;  // the block goal's decrease
    int sounds;
    bool thrivingDestroyed;
};

// Damage spreads from a broken square to solids beside it. In BlockBetweenSolids one hit breaks
// the block and both solids, so the score is 3 x 100 with three sounds, but the block goal drops
// by 1 because solids do not count towards it. A plain square scores nothing itself:
// PlainBetweenSolids gives 200, PlainAlone 0.
const DamageCase kDamage[] = {
    {"PlainBetweenSolids",
     3,
     "14 11 14",
     {{1, 0}},
     {T::EMPTY, T::EMPTY, T::EMPTY},
     {0, 0, 0},
     200,
     0,
     2,
     false},
    {"BlockBetweenSolids",
     3,
     "14 21 14",
     {{1, 0}},
     {T::EMPTY, T::EMPTY, T::EMPTY},
     {0, 0, 0},
     300,
     1,
     3,
     false},
    {"SolidHitDirectlySparesNeighbours",
     3,
     "14 14 21",
     {{1, 0}},
     {T::SOLIDBLOCK, T::EMPTY, T::BLOCK},
     {1, 0, 1},
     100,
     0,
     1,
     false},
    {"UndestroyableNextToSolid",
     2,
     "16 14",
     {{0, 0}},
     {T::UNDESTROYABLE, T::SOLIDBLOCK},
     {1, 1},
     0,
     0,
     0,
     false},
    {"UndestroyableOverBlock", 1, "26", {{0, 0}}, {T::UNDESTROYABLE}, {2}, 0, 0, 0, false},
    {"DoubleBlockFirstHit", 1, "51", {{0, 0}}, {T::BLOCK}, {1}, 100, 1, 1, false},
    {"DoubleBlockSecondHit", 1, "51", {{0, 0}, {0, 0}}, {T::EMPTY}, {0}, 200, 2, 2, false},
    {"WireOverBlock", 1, "23", {{0, 0}}, {T::BLOCK}, {1}, 100, 0, 1, false},
    {"WireOverBlockTwice", 1, "23", {{0, 0}, {0, 0}}, {T::EMPTY}, {0}, 200, 1, 2, false},
    {"SolidOverBlockBesidePlain",
     2,
     "11 24",
     {{0, 0}},
     {T::EMPTY, T::BLOCK},
     {0, 1},
     100,
     0,
     1,
     false},
    {"ThrivingBesidePlain", 2, "11 17", {{0, 0}}, {T::EMPTY, T::EMPTY}, {0, 0}, 100, 0, 1, true},
    {"PlainAlone", 1, "11", {{0, 0}}, {T::EMPTY}, {0}, 0, 0, 0, false},
    {"Hole", 2, "00 11", {{0, 0}}, {T::NONE, T::EMPTY}, {0, 0}, 0, 0, 0, false},
};

using BlockDamageTest = LevelFixture;

TEST_F(BlockDamageTest, HitsFollowTheLayerRules) {
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.name);
        StartLevel(LevelText(c.cols, 1, c.row + "\n"));
        const int blocksBefore = lm.TargetBlocks();
        // Cleared after the level has started, so that the count below covers the hits alone.
        audio().effects.clear();
        for (const Hit& hit : c.hits) {
            At(hit.col, hit.row).DestroyBlock();
        }
        for (int col = 0; col < c.cols; ++col) {
            EXPECT_EQ(At(col, 0).type, c.types[col]) << "column " << col;
            EXPECT_EQ(At(col, 0).block.size(), c.layers[col]) << "column " << col;
        }
        // The score is compared as a total, so it has to be back at zero when a case starts; the
        // block goal is compared as a drop from its starting value.
        EXPECT_EQ(LevelManager::Score(), c.score);
        EXPECT_EQ(blocksBefore - lm.TargetBlocks(), c.blocksBroken);
        EXPECT_EQ(std::count(audio().effects.begin(), audio().effects.end(), "BlockDestroy"),
                  c.sounds);
        EXPECT_EQ(lm.thrivingBlockDestroyed, c.thrivingDestroyed);
        // The flag is put back by hand: ThrivingBesidePlain sets it, and PlainAlone after it
        // expects false.
        lm.thrivingBlockDestroyed = false;
        lm.SetGameStatus(GameState::Map);
    }
}

// The double block counts as two towards the goal, so two hits report 1 and 0. The third hit finds
// an empty square and must report nothing.
TEST_F(BlockDamageTest, BlockGoalReportsEachBrokenLayer) {
    StartLevel(LevelText(1, 1, "51\n"));
    std::vector<int> reported;
    Subscription s = LevelManager::BlockCountChangeEvent().Subscribe(
        [&](int count) { reported.push_back(count); });
    At(0, 0).DestroyBlock();
    At(0, 0).DestroyBlock();
    At(0, 0).DestroyBlock();
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));
}

TEST_F(BlockDamageTest, BrokenBlockLayerHidesThenGoesAfterItsDelay) {
    StartLevel(LevelText(1, 1, "51\n"));
    Square& square = At(0, 0);
    // Held by a handle because the object is destroyed while the test runs; the handle then tests
    // false, where a plain pointer would dangle.
    const Handle<GameObject> top = square.block.back();
    square.DestroyBlock();
    ASSERT_TRUE(top);
    EXPECT_FALSE(top->GetComponent<SpriteRenderer>()->visible);
    EXPECT_EQ(top->GetComponent<SpriteRenderer>()->sortingOrder, 1);  // block layers stay put
    EXPECT_EQ(top->GetComponent<FlyingLayer>(), nullptr);
    // The two runs bracket the removal: the object is still there 1.4 s after the hit and gone by
    // 1.6 s.
    run.RunSeconds(1.4);
    EXPECT_TRUE(top);
    run.RunSeconds(0.2);
    EXPECT_FALSE(top);
    EXPECT_TRUE(square.block.front());
}

TEST_F(BlockDamageTest, BrokenObstacleFliesOffAboveEverything) {
    StartLevel(LevelText(1, 1, "23\n"));
    Square& square = At(0, 0);
    // The wire is the last layer, above the block. It has to be fetched before the hit, which
    // takes it out of the square's list.
    const Handle<GameObject> wire = square.block.back();
    const Vec3 start = wire->transform().localPosition;
    square.DestroyBlock();
    ASSERT_TRUE(wire);
    EXPECT_EQ(wire->GetComponent<SpriteRenderer>()->sortingOrder, 4);
    EXPECT_TRUE(wire->GetComponent<SpriteRenderer>()->visible);
    EXPECT_NE(wire->GetComponent<FlyingLayer>(), nullptr);
    run.RunSeconds(1.4);
    ASSERT_TRUE(wire);
    EXPECT_LT(wire->transform().localPosition.y, start.y);  // falling away by now
    run.RunSeconds(0.2);
    EXPECT_FALSE(wire);
}

}  // namespace
}  // namespace lantaro
