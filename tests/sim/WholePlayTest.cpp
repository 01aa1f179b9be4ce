#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "sim/LevelPlay.h"
#include "sim/Simulation.h"

namespace lantaro {
namespace {

// Pieces that fall while being destroyed, or that a hint touches on their way out, must still
// end through their destroy clip: a cut-short clip would slow every cascade by a second.
TEST(BotRuns, WholePlaysEndEveryDestroyClip) {
    PlayPlan plan{.levelText = ReadFile(std::string(LANTARO_DATA) + "/Levels/1.txt").value(),
                  .levelNumber = 1,
                  .pieces = std::nullopt,
                  .moves = {},
                  .bot = BotKind::Greedy,
                  .acceptContinue = false};
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Simulation sim(plan.levelText, plan.levelNumber, seed);
        LogCapture log(sim.world().log());
        std::vector<MoveResult> results;
        ASSERT_FALSE(PlayLevel(sim, plan, seed, results));
        for (const LogLine& line : log.lines()) {
            EXPECT_EQ(line.text.find("did not end"), std::string::npos) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace lantaro
