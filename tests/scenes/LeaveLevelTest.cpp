#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/BoardInvariants.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/InterfaceReport.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameScene.h"
#include "sim/Bot.h"
#include "sim/ScriptedDrag.h"

namespace lantaro {
namespace {

// Effects the pools hand out are kept for reuse and may grow in number during a level, so
// they are left out of the count.
std::size_t CountOutsidePools(const Scene& scene) {
    std::set<const GameObject*> pooled;
    for (const Component* c : scene.components()) {
        if (c && c->gameObject().name().ends_with("VFX(Clone)")) {
            pooled.insert(&c->gameObject());
        }
    }
    return scene.objectCount() - pooled.size();
}

enum class Situation { Play, BonusShow, Failing, PausePopup };
enum class Way { BackToMap, EmptyScene, SameSceneAgain };

// One play of a random level, left at a random moment in one of the ways a player leaves.
class LeaveLevelTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        picks = Random(static_cast<std::uint64_t>(GetParam()) + 1000);
        game.emplace(
            WorldOptions{.seed = static_cast<std::uint64_t>(GetParam()), .dataRoot = LANTARO_DATA});
        world().log().SetSink({});
        runner.emplace(world());
        world().scenes().Register("game", [](World& w) { BuildGameScene(w); });
        world().scenes().Register("empty", [](World&) {});
        GameObject& keeper = world().scene().CreateObject("Keeper");
        keeper.DontDestroyOnLoad();
        world().scene().CreateObject("KeeperChild", &keeper);
        survivors = world().scene().objectCount();

        world().scenes().LoadSceneNow("game");
        built = world().scene().objectCount();
        runner->RunFrames(5);
        atMap = CountOutsidePools(world().scene());
    }

    World& world() { return *game; }
    int Pick(int from, int to) { return picks.Range(from, to + 1); }

    // Swaps the random bot picks among those the board takes, each once the board is still,
    // for about `seconds` of game time.
    void PlayRandomly(double seconds) {
        const Micros end = world().clock().now() + SecondsToMicros(seconds);
        while (world().clock().now() < end && !runner->quit()) {
            LevelManager* lm = LevelManager::THIS();
            if (lm && lm->gameStatus() == GameState::Playing && !world().input().scriptPending() &&
                IsBoardStill(*lm)) {
                if (const auto move = ChooseMove(BotKind::Random, *lm, world().random())) {
                    QueueDrag(world(), *lm->GetSquare(move->col, move->row), move->dir);
                    ++moves;
                }
            }
            runner->RunFrames(1);
        }
    }

    Random picks{0};  // the test's own choices, apart from the game's
    std::optional<World> game;
    std::optional<HeadlessRunner> runner;
    std::size_t survivors = 0;
    std::size_t built = 0;
    std::size_t atMap = 0;
    int moves = 0;
};

TEST_P(LeaveLevelTest, LeavingAtAnyMomentLeavesNothingBehind) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        GamePlayerPrefsData::Instance().SetOpenLevel(Pick(1, 100));
        LevelManager::THIS()->SetGameStatus(GameState::PrepareGame);
        ASSERT_TRUE(runner->RunUntil(
            [] { return LevelManager::THIS()->gameStatus() == GameState::Playing; }, 15));
        PlayRandomly(Pick(0, 120) / 10.0);

        LevelManager* lm = LevelManager::THIS();
        switch (static_cast<Situation>(Pick(0, 3))) {
            case Situation::Play:
                break;
            case Situation::BonusShow:
                if (lm->gameStatus() == GameState::Playing) {
                    lm->SetGameStatus(GameState::PreWinAnimations);
                }
                break;
            case Situation::Failing:
                lm->SetLimit(0);
                lm->CheckWinLose();
                break;
            case Situation::PausePopup:
                // Off the board the back key would quit the game.
                if (lm->gameStatus() == GameState::Playing) {
                    world().input().Queue({Input::Phase::BackKey, {}});
                }
                break;
        }
        PlayRandomly(Pick(0, 60) / 10.0);
        ASSERT_FALSE(runner->quit());

        switch (static_cast<Way>(Pick(0, 2))) {
            case Way::BackToMap:
                // The pause menu's way out when it is open (the level is lost), then the map,
                // as the failure popup's button leads there.
                if (Button* exit = FindPressableButton(world().scene(), "BackToMap")) {
                    exit->Press();
                } else {
                    LevelManager::THIS()->SetGameStatus(GameState::GameOver);
                }
                LevelManager::THIS()->SetGameStatus(GameState::Map);
                // Flying layers and score labels end on their own; nothing of the level goes
                // on meanwhile (a bonus show ending in a win, a failure banner).
                runner->RunSeconds(10);
                EXPECT_EQ(CountOutsidePools(world().scene()), atMap);
                EXPECT_EQ(GameStateName(LevelManager::THIS()->gameStatus()), "Map");
                break;
            case Way::EmptyScene:
                ASSERT_TRUE(world().scenes().LoadScene("empty"));
                runner->RunFrames(1);
                // The localization manager stays with the test's own keepers.
                EXPECT_EQ(world().scene().objectCount(), survivors + 1);
                runner->RunSeconds(3);
                EXPECT_EQ(world().scene().objectCount(), survivors + 1);
                world().scenes().LoadSceneNow("game");
                break;
            case Way::SameSceneAgain:
                ASSERT_TRUE(world().scenes().LoadScene("game"));
                runner->RunFrames(1);
                EXPECT_EQ(world().scene().objectCount(), built);
                break;
        }
        ASSERT_NE(world().scene().Find("Keeper/KeeperChild"), nullptr);
        runner->RunFrames(5);
    }
    EXPECT_GT(moves, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LeaveLevelTest, ::testing::Range(1, 25));

}  // namespace
}  // namespace lantaro
