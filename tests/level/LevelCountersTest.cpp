#include <array>
#include <vector>

#include "LevelFixture.h"

namespace lantaro {
namespace {

using LevelCountersTest = LevelFixture;

// The goal displays draw what the events carry, so each event must carry the new values, and
// the value must be stored once the setter returns.
TEST_F(LevelCountersTest, ChangeEventsCarryTheNewValues) {
    std::vector<int> seen;
    Subscription limit =
        LevelManager::LimitChangeEvent().Subscribe([&](int value) { seen.push_back(value); });
    Subscription score =
        LevelManager::ScoreChangeEvent().Subscribe([&](int value) { seen.push_back(value); });
    Subscription blocks =
        LevelManager::BlockCountChangeEvent().Subscribe([&](int value) { seen.push_back(value); });
    Subscription ingredients =
        LevelManager::IngredientCountChangeEvent().Subscribe([&](int first, int second) {
            seen.insert(seen.end(), {first, second});
        });

    lm.SetLimit(17);
    LevelManager::SetScore(250);
    lm.SetTargetBlocks(6);
    lm.SetIngrCountTarget({3, 4});

    EXPECT_EQ(seen, (std::vector<int>{17, 250, 6, 3, 4}));
    EXPECT_EQ(lm.Limit(), 17);
    EXPECT_EQ(LevelManager::Score(), 250);
    EXPECT_EQ(lm.TargetBlocks(), 6);
    EXPECT_EQ(lm.IngrCountTarget(), (std::array<int, 2>{3, 4}));
}

}  // namespace
}  // namespace lantaro
