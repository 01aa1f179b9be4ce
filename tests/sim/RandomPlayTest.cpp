#include <gtest/gtest.h>

#include <string>

#include "level/LevelManager.h"
#include "match/BoardInvariants.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "sim/Simulation.h"

namespace lantaro {
namespace {

constexpr int kMoves = 60;

// Seeds from kFewColours on play their level with three colours, where cascades run longest
// and goals are soon reached.
constexpr int kFewColours = 7;

// Random swaps of neighbours on the shipped levels, rejected ones included; after every move
// the board must be at rest within the time-out and sound.
class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, KeepsTheBoardSoundAfterEveryMove) {
    const int seed = GetParam();
    const int level = seed % 5 + 1;
    auto text = ReadFile(std::string(LANTARO_DATA) + "/Levels/" + std::to_string(level) + ".txt");
    ASSERT_TRUE(text);
    if (seed >= kFewColours) {
        const std::size_t colours = text->find("COLOR LIMIT ");
        ASSERT_NE(colours, std::string::npos);
        text->replace(colours, text->find('\n', colours) - colours, "COLOR LIMIT 3");
    }
    Simulation sim(*text, level, static_cast<std::uint64_t>(seed));
    ASSERT_FALSE(sim.Open(nullptr));
    LevelManager& lm = sim.manager();
    lm.SetLimit(kMoves + 5);  // keep every move playable
    Random choose(static_cast<std::uint64_t>(seed) * 7919);
    for (int i = 0; i < kMoves; ++i) {
        const SimMove move{.col = choose.Range(0, lm.maxCols),
                           .row = choose.Range(0, lm.maxRows),
                           .dir = "LRUD"[choose.Range(0, 4)]};
        sim.Play(move);
        ASSERT_TRUE(sim.RunUntilStill()) << "move " << i + 1 << " " << move.Text();
        if (lm.gameStatus() != GameState::Playing) {
            break;  // won: the bonus show moves pieces by its own rules
        }
        for (const std::string& fault : CheckBoardInvariants(lm)) {
            ADD_FAILURE() << "level " << level << " move " << i + 1 << " " << move.Text() << ": "
                          << fault;
        }
    }
    EXPECT_GT(lm.moveID, 0) << "some swaps were taken";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(1, 12));

}  // namespace
}  // namespace lantaro
