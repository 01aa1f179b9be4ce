#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelManager.h"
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

// With three colours every special set off in the bonus show used to cascade into more new ones,
// so a won level never ended; both bots must now see the level end, won or lost.
TEST(BotRuns, ThreeColourBoardsEndUnderEitherBot) {
    std::string text = ReadFile(std::string(LANTARO_DATA) + "/Levels/1.txt").value();
    const std::size_t colours = text.find("COLOR LIMIT ");
    ASSERT_NE(colours, std::string::npos);
    text.replace(colours, text.find('\n', colours) - colours, "COLOR LIMIT 3");
    for (const BotKind bot : {BotKind::Greedy, BotKind::Random}) {
        const PlayPlan plan{.levelText = text,
                            .levelNumber = 1,
                            .pieces = std::nullopt,
                            .moves = {},
                            .bot = bot,
                            .acceptContinue = false};
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            Simulation sim(plan.levelText, plan.levelNumber, seed);
            std::vector<MoveResult> results;
            EXPECT_EQ(PlayLevel(sim, plan, seed, results), std::nullopt) << "seed " << seed;
            EXPECT_TRUE(sim.manager().gameStatus() == GameState::Win ||
                        sim.manager().gameStatus() == GameState::GameOver)
                << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace lantaro
