/*
 * Drives the level controller through its states in a headless world and checks what each entry
 * does, from reading the level to storing a win. A level text has to be registered as Levels/1
 * before PrepareGame is set, because entering that state reads it at once. The board comes later:
 * the runner steps frames until the preview closes and play begins. Tests that go over unreadable
 * or dead boards build a new world for each case, so nothing carries over.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {
namespace {

class LevelFlowTest : public LevelFixture {
  protected:
    GameObject* PrePlay() { return lm.levelCanvas->Find("PrePlay"); }

    // The log lines of the controller's states and board steps, in order.
    std::vector<std::string> FlowLines() const {
        // Filtering by prefix keeps the exact comparison independent of whatever else is logged.
        // The fixture starts its capture before building the scene, so the first Map status is
        // included.
        std::vector<std::string> lines;
        for (const std::string& text : log.Texts()) {
            if (text.starts_with("Game Status is ") || text.starts_with("Generating ") ||
                text.starts_with("Init Target")) {
                lines.push_back(text);
            }
        }
        return lines;
    }
};

TEST_F(LevelFlowTest, LevelStartGoesFromMapThroughThePreviewToPlay) {
    int entered = 0;
    int loaded = 0;
    Subscription s1 = LevelManager::OnEnterGame().Subscribe([&] { ++entered; });
    Subscription s2 = LevelManager::OnLevelLoaded().Subscribe([&] { ++loaded; });
    world.resources().AddText("Levels/1", LevelText(3, 1, "11 21 51\n"));

    lm.SetGameStatus(GameState::PrepareGame);
    // No frame has run yet, so all of this happens inside SetGameStatus. The squares are not built
    // until the preview closes.
    EXPECT_TRUE(PrePlay()->activeSelf());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(lm.GameField->children().empty());
    EXPECT_EQ(audio().music, "MusicMatch3");

    ASSERT_TRUE(run.RunUntil([&] { return lm.gameStatus() == GameState::WaitForPopup; }, 2));
    EXPECT_FALSE(PrePlay()->activeSelf());
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(lm.GameField->activeSelf());
    // Counts only the children that carry a Square, one for each cell of the 3 by 1 grid, so other
    // objects in the field do not matter.
    EXPECT_EQ(std::count_if(lm.GameField->children().begin(), lm.GameField->children().end(),
                            [](GameObject* child) { return child->GetComponent<Square>(); }),
              3);

    ASSERT_TRUE(run.RunUntil([&] { return lm.gameStatus() == GameState::Playing; }, 2));
    // A state's line is logged before its work: the board, outlines and target are built between
    // WaitForPopup and Playing.
    EXPECT_EQ(FlowLines(), (std::vector<std::string>{
                               "Game Status is Map",
                               "Game Status is PrepareGame",
                               "Game Status is WaitForPopup",
                               "Generating Level - Started",
                               "Generating Level - Ended",
                               "Generating Outlines - Started",
                               "Generating Outlines - Ended",
                               "Init Target - Started",
                               "Init Target - Ended",
                               "Game Status is Playing",
                           }));
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(lm.levelLoaded);
    EXPECT_EQ(lm.passLevelCounter, 1);
}

TEST_F(LevelFlowTest, PreparationClearsThePreviousLevel) {
    StartLevel(LevelText(2, 1, "51 21\n"));
    // Each value set here differs from its cleared state, so a reset that went missing would show
    // below.
    LevelManager::SetScore(900);
    lm.stars = 3;
    lm.moveID = 12;
    lm.collectItems = {CollectItems::Item2, CollectItems::Item3};
    lm.ingrCountTarget = {4, 5};
    lm.scoreTargetObject->SetActive(true);
    lm.SetGameStatus(GameState::Map);

    // Both texts hold one 21 and one 51, so a block count added to the old level's would come out
    // above 3.
    world.resources().AddText("Levels/1", LevelText(4, 1, "21 11 51 00\n"));
    lm.SetGameStatus(GameState::PrepareGame);
    EXPECT_EQ(LevelManager::Score(), 0);
    EXPECT_EQ(lm.stars, 0);
    EXPECT_EQ(lm.moveID, 0);
    EXPECT_EQ(lm.collectItems, (std::array{CollectItems::None, CollectItems::None}));
    EXPECT_EQ(lm.ingrCountTarget, (std::array{0, 0}));
    EXPECT_FALSE(lm.scoreTargetObject->activeSelf());
    EXPECT_FALSE(lm.blocksObject->activeSelf());
    EXPECT_EQ(lm.TargetBlocks(), 3);
}

TEST_F(LevelFlowTest, LimitKindPicksTheInGameBoost) {
    struct Case {
        int limitKind;
        bool extraMoves;
    };
    // The second case prepares the same scene again, so it also checks that the boost shown for
    // kind 0 is switched off for kind 1.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.limitKind);
        world.resources().AddText("Levels/1", LevelText(1, 1, "11\n", 3, c.limitKind));
        lm.SetGameStatus(GameState::PrepareGame);
        EXPECT_EQ(lm.InGameBoosts[0]->name(), "BoostExtraMoves");
        EXPECT_EQ(lm.InGameBoosts[0]->activeSelf(), c.extraMoves);
        EXPECT_EQ(lm.InGameBoosts[1]->activeSelf(), !c.extraMoves);
    }
}

TEST_F(LevelFlowTest, UnreadableLevelStopsThePreparation) {
    struct Case {
        const char* name;
        bool present;
        std::string text;
    };
    // The bad row comes after good block rows, so a count from the partial read would show.
    const Case cases[] = {
        {"Missing", false, ""},
        {"BadRow", true, "MODE 3\nSIZE 2/2\nLIMIT 0/20\n21 51\n2x 11\n"},
        {"BadSize", true, "MODE 3\nSIZE 0/9\n"},
        // Levels that read but would crash or never end are refused as well.
        {"Empty", true, ""},
        {"NoSize", true, "MODE 3\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 1/2/3\n"},
        {"NoColours", true, "MODE 3\nSIZE 4/1\nLIMIT 0/20\nSTARS 1/2/3\n21 21 21 21\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w{WorldOptions{.seed = 1, .dataRoot = {}}};
        LogCapture captured(w.log());
        if (c.present) {
            // A missing resource and an empty one are separate cases: only the first leaves
            // Levels/1 unregistered.
            w.resources().AddText("Levels/1", c.text);
        }
        LevelManager& manager = BuildGameScene(w);
        int entered = 0;
        Subscription s = LevelManager::OnEnterGame().Subscribe([&] { ++entered; });
        manager.SetGameStatus(GameState::PrepareGame);
        HeadlessRunner(w).RunSeconds(2);
        // A good level leaves PrepareGame within two seconds, as the first flow test requires, so
        // still being here means the start was stopped and not just slow.
        EXPECT_EQ(manager.gameStatus(), GameState::PrepareGame);
        EXPECT_FALSE(manager.levelLoaded);
        EXPECT_EQ(manager.TargetBlocks(), 0);
        EXPECT_EQ(entered, 0);
        EXPECT_FALSE(manager.levelCanvas->Find("PrePlay")->activeSelf());
        EXPECT_TRUE(manager.GameField->children().empty());
        EXPECT_TRUE(captured.ContainsError("Levels/1"));
    }
}

// Boards on which no swap can ever make a line would reshuffle for ever: they end as if their
// limit had run out, won or lost by the score.
TEST_F(LevelFlowTest, ABoardNoSwapCanServeEndsTheLevel) {
    struct Case {
        const char* name;
        std::string text;
        GameState end;
    };
    // Mode 0 with a score of 0 is decided by the first star threshold: the helper's 100 is out of
    // reach and gives PreFailed, while the last case's 0 is already met and gives Win.
    const Case cases[] = {
        {"OneSquare", LevelText(1, 1, "11\n", 0), GameState::PreFailed},
        {"OnlyHoles", LevelText(3, 3, "00 00 00\n00 00 00\n00 00 00\n", 0), GameState::PreFailed},
        {"OnlyWires", LevelText(3, 3, "13 13 13\n13 13 13\n13 13 13\n", 0), GameState::PreFailed},
        {"OnlySolidBlocks", LevelText(3, 1, "14 16 17\n", 0), GameState::PreFailed},
        {"ScoreAlreadyReached", "MODE 0\nSIZE 2/1\nLIMIT 1/30\nCOLOR LIMIT 4\nSTARS 0/1/2\n11 11\n",
         GameState::Win},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w{WorldOptions{.seed = 1, .dataRoot = {}}};
        LogCapture captured(w.log());
        w.resources().AddText("Levels/1", c.text);
        LevelManager& manager = BuildGameScene(w);
        manager.SetGameStatus(GameState::PrepareGame);
        HeadlessRunner runner(w);
        EXPECT_TRUE(runner.RunUntil([&] { return manager.gameStatus() == c.end; }, 60));
        // The levels start with a limit of 20 or 30, so zero shows that the rest was taken away
        // and not played out.
        EXPECT_EQ(manager.Limit(), 0);
        EXPECT_TRUE(captured.ContainsError("No swap on this board can ever make a line"));
    }
}

TEST_F(LevelFlowTest, EveryStatusChangeRunsItsEntryAction) {
    // Setting the current state again is not skipped. The counter rises even though no level text
    // was registered, so it counts attempts to start and not loaded levels.
    lm.SetGameStatus(GameState::PrepareGame);
    lm.SetGameStatus(GameState::PrepareGame);
    EXPECT_EQ(lm.passLevelCounter, 2);

    int lost = 0;
    Subscription s = LevelManager::OnLose().Subscribe([&] { ++lost; });
    lm.SetGameStatus(GameState::GameOver);
    EXPECT_TRUE(CanvasGlobal::Instance().UIMenuFailed->activeSelf());
    EXPECT_EQ(lost, 1);

    lm.SetGameStatus(GameState::PreFailed);
    EXPECT_TRUE(CanvasGlobal::Instance().UIPreFailed->activeSelf());

    const std::vector<std::string> texts = log.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Game Status is PrepareGame"), 2);
    EXPECT_EQ(texts.back(), "Game Status is PreFailed");
}

TEST_F(LevelFlowTest, WinStoresTheBestResultBetweenItsEvents) {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    // The win is stored under the open level, so level 4 gets the old record that the result is
    // compared with.
    saved.SetOpenLevel(4);
    saved.SetStarCount(4, 2);
    saved.SetScore(4, 5000);
    std::vector<std::string> seen;
    // Records the saved values at the moment an event fires, because checking after the win could
    // not show what came before the save.
    auto snapshot = [&](const char* event) {
        seen.push_back(std::string(event) + " stars " + std::to_string(saved.GetStarCount(4)) +
                       " score " + std::to_string(saved.GetScore(4)) + " popup " +
                       (CanvasGlobal::Instance().UIMenuComplete->activeSelf() ? "on" : "off"));
    };
    Subscription s1 = LevelManager::OnMenuComplete().Subscribe([&] { snapshot("complete"); });
    Subscription s2 = LevelManager::OnWin().Subscribe([&] { snapshot("win"); });

    lm.stars = 3;
    LevelManager::SetScore(1200);  // more stars, less score than stored
    lm.SetGameStatus(GameState::Win);
    // Stars and score are each kept at their own best: 3 beats the stored 2, but 1200 does not
    // replace 5000. Listeners of the first event still see the old record, and those of the second
    // see the new one with the popup open.
    EXPECT_EQ(seen, (std::vector<std::string>{"complete stars 2 score 5000 popup off",
                                              "win stars 3 score 5000 popup on"}));
    EXPECT_EQ(saved.GetStarCount(1), 0);
}

}  // namespace
}  // namespace lantaro
