#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "sim/QuietSkipCheck.h"
#include "sim/Simulation.h"

namespace lantaro {
namespace {

PlayPlan BotPlan(int level, BotKind bot) {
    return PlayPlan{.levelText = ReadFile(std::string(LANTARO_DATA) + "/Levels/" +
                                          std::to_string(level) + ".txt")
                                     .value(),
                    .levelNumber = level,
                    .pieces = std::nullopt,
                    .moves = {},
                    .bot = bot,
                    .acceptContinue = true};
}

// Whole plays that jump over quiet frames are the plays that run every frame, move for move:
// levels of each goal, by moves and by time, under both bots. An updater added to the level
// that claims to be idle and is not makes this fail (the test below).
TEST(QuietSkipCheck, SkippingGivesTheSameGames) {
    for (const int level : {1, 2, 3, 5, 11, 38}) {
        for (const BotKind bot : {BotKind::Greedy, BotKind::Random}) {
            const std::uint64_t seed = static_cast<std::uint64_t>(level) + 1;
            EXPECT_EQ(CheckQuietSkip(BotPlan(level, bot), seed), std::nullopt)
                << "level " << level << ", " << (bot == BotKind::Greedy ? "greedy" : "random");
        }
    }
}

// Draws on every update while telling the skip it is idle.
class IdleLiar : public Component {
  protected:
    void Update() override { world().random().NextU32(); }
    bool Idle() const override { return true; }
};

TEST(QuietSkipCheck, FindsAnUpdaterThatIsNotIdle) {
    const auto addLiar = [](Simulation& sim) {
        if (!sim.world().scene().Find("Liar")) {
            sim.world().scene().CreateObject("Liar").AddComponent<IdleLiar>();
        }
    };
    const std::optional<std::string> difference =
        CheckQuietSkip(BotPlan(1, BotKind::Greedy), 3, addLiar);
    ASSERT_TRUE(difference);
    EXPECT_NE(difference->find("after move 2"), std::string::npos) << *difference;
}

}  // namespace
}  // namespace lantaro
