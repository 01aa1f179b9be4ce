/*
 * Checks that skipping the bonus show at the end of a won level changes what is heard and how long
 * it takes to watch, but not the result. The parameterised test plays the same level and seed
 * twice through the `sim` command, with and without the skip, and compares the reports. The other
 * test drives a Simulation itself: it plays to the start of the show, reports a tap and looks at
 * the game frame by frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "CommandRun.h"
#include "app/Command.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessRunner.h"
#include "sim/Bot.h"
#include "sim/Simulation.h"

namespace lantaro {
namespace {

using test::CommandRun;
using test::Sim;

// Both are kept as text because they go straight into the command line and into the test's name.
struct SkipCase {
    const char* level;
    const char* seed;
};

class BonusSkip : public ::testing::TestWithParam<SkipCase> {};

// The whole report (score, stars, limit, board, squares, every move) is the same; only the
// sounds differ, as a skipped show plays silently.
TEST_P(BonusSkip, EndsExactlyAsTheWatchedShow) {
    const std::vector<std::string> args = {"--level",    GetParam().level, "--data",
                                           LANTARO_DATA, "--seed",         GetParam().seed,
                                           "--bot",      "greedy",         "--json"};
    const CommandRun watched = Sim(args);
    std::vector<std::string> skipping = args;
    skipping.push_back("--skip-bonus");
    const CommandRun skipped = Sim(skipping);
    ASSERT_EQ(watched.code, kExitOk) << watched.err;
    ASSERT_EQ(skipped.code, kExitOk) << skipped.err;
    nlohmann::json watchedReport = nlohmann::json::parse(watched.out);
    nlohmann::json skippedReport = nlohmann::json::parse(skipped.out);
    // The show belongs to a win, so two equal reports of a lost game would prove nothing. A new
    // case needs a level and seed that the greedy bot wins.
    EXPECT_EQ(watchedReport["state"], "Win");
    watchedReport.erase("sounds");
    skippedReport.erase("sounds");
    EXPECT_EQ(skippedReport.dump(1), watchedReport.dump(1));
}

INSTANTIATE_TEST_SUITE_P(Levels, BonusSkip,
                         ::testing::Values(SkipCase{"3", "0"},   // moves level, many left
                                           SkipCase{"5", "0"},   // time level: eight pieces
                                           SkipCase{"43", "0"},  // collect level
                                           SkipCase{"2", "4"}),  // blocks level
                         [](const auto& p) {
                             // Gives names such as "Level43Seed0". Test names may hold only
                             // letters, digits and underscores and must differ, so no two cases
                             // may share both level and seed.
                             return std::string("Level") + p.param.level + "Seed" + p.param.seed;
                         });

std::string LevelText(int level) {
    std::ifstream in(std::string(LANTARO_DATA) + "/Levels/" + std::to_string(level) + ".txt");
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BonusSkip, ATapJumpsToTheClosingBannerInOneFrameAndSilently) {
    Simulation sim(LevelText(3), 3, 0);
    ASSERT_FALSE(sim.Open(nullptr));
    LevelManager& lm = sim.manager();
    Random random(1);
    while (lm.gameStatus() == GameState::Playing) {
        std::optional<SimMove> move = ChooseMove(BotKind::Greedy, lm, random);
        // When the bot finds no move the hint supplies one. If that is empty too the test stops
        // here, so the loop can't spin without playing.
        ASSERT_TRUE(move || (move = sim.Hint()));
        sim.Play(*move);
    }
    ASSERT_EQ(lm.gameStatus(), GameState::PreWinAnimations);
    GameObject* canvas = lm.levelCanvas.get();
    ASSERT_TRUE(canvas);
    GameObject* hint = canvas->Find("TapToSkip");
    GameObject* banner = canvas->Find("PreCompleteBanner");
    ASSERT_TRUE(hint && banner);
    ASSERT_TRUE(hint->activeSelf()) << "the show offers the skip";
    ASSERT_FALSE(banner->activeSelf());
    const int movesLeft = lm.Limit();
    // The checks after the tap need this margin: more than 10 moves must be used up and more than
    // 10 seconds of game time must pass.
    ASSERT_GT(movesLeft, 10) << "moves left for a long show";

    World& world = sim.world();
    // A reference, so the later size() calls see sounds added meanwhile. The cast is unchecked and
    // relies on the simulation's world using a RecordingAudio.
    const auto& effects = static_cast<RecordingAudio&>(world.audio()).effects;
    const Vec2 centre{270, 480};
    world.input().Report({Input::Phase::Press, centre});
    world.input().Report({Input::Phase::Release, centre});
    HeadlessRunner runner(world);
    // The first frame takes in the tap and the second does the skipping. Time and sound count are
    // sampled between them, so a sound made in the tap's own frame doesn't count against the
    // silent ones.
    runner.RunFrames(1);
    const Micros tapped = world.clock().now();
    const std::size_t heard = effects.size();
    runner.RunFrames(1);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_LT(lm.Limit(), movesLeft - 10) << "moves were turned into special pieces";
    // Only one frame was run since the sample, so this much time can pass only if the whole show
    // was played out within it.
    EXPECT_GT(MicrosToSeconds(world.clock().now() - tapped), 10) << "game time ran ahead";
    EXPECT_EQ(effects.size(), heard) << "the skipped frames are silent";
    // The skip stops at the banner, not at the end: the game must still reach Win from there
    // without another tap.
    EXPECT_TRUE(runner.RunUntil([&] { return lm.gameStatus() == GameState::Win; }, 3.5));
}

}  // namespace
}  // namespace lantaro
