#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "match/PiecesText.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/GameScene.h"

namespace lantaro::test {

// Test boards may use colours 6 to 9 beside the game's six, so that no line forms by chance.
inline constexpr int kTestColors = 10;

// A 5 x 5 board with no line of three anywhere and every colour five times.
inline constexpr const char* kDiagonal5 =
    "0 1 2 3 4\n"
    "1 2 3 4 0\n"
    "2 3 4 0 1\n"
    "3 4 0 1 2\n"
    "4 0 1 2 3\n";

// The lines of a level file around a board of plain squares (or the given cell rows), set up
// by chained calls: LevelText().Size(6, 6).Colours(3).
struct LevelText {
    LevelText& Size(int c, int r) {
        cols = c;
        rows = r;
        return *this;
    }
    LevelText& Colours(int n) {
        colorLimit = n;
        return *this;
    }
    LevelText& Mode(std::string m) {
        mode = std::move(m);
        return *this;
    }
    LevelText& Limit(std::string l) {
        limit = std::move(l);
        return *this;
    }
    LevelText& Collect(std::string count, std::string items) {
        collectCount = std::move(count);
        collectItems = std::move(items);
        return *this;
    }
    LevelText& Cells(std::string rowsText) {
        cells = std::move(rowsText);
        return *this;
    }

    int cols = 9;
    int rows = 9;
    int colorLimit = 5;
    std::string mode = "0";
    std::string limit = "0/20";
    std::string collectCount = "0/0";
    std::string collectItems = "0/0";
    std::string cells;  // grid rows of the level file; all "11" when empty

    std::string Text() const {
        std::string text = "MODE " + mode + "\nSIZE " + std::to_string(cols) + "/" +
                           std::to_string(rows) + "\nLIMIT " + limit + "\nCOLOR LIMIT " +
                           std::to_string(colorLimit) + "\nSTARS 100/200/300\nCOLLECT COUNT " +
                           collectCount + "\nCOLLECT ITEMS " + collectItems + "\n";
        if (!cells.empty()) {
            return text + cells;
        }
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                text += c > 0 ? " 11" : "11";
            }
            text += "\n";
        }
        return text;
    }
};

// A world playing one level: the scene built, the level prepared and its board filled, up to
// the state Playing.
class TestBoard {
  public:
    explicit TestBoard(const LevelText& level, std::uint64_t seed = 7)
        : world_(WorldOptions{.seed = seed, .dataRoot = {}}) {
        world_.resources().AddText("Levels/1", level.Text());
        lm_ = &BuildGameScene(world_);
        lm_->SetGameStatus(GameState::PrepareGame);
        EXPECT_TRUE(
            runner().RunUntil([this] { return lm_->gameStatus() == GameState::Playing; }, 10));
        EXPECT_TRUE(runner().RunUntil([this] { return !lm_->DragBlocked(); }, 2));
    }

    // The same, then the pieces of `pieces` (the PiecesText format) put on the board.
    TestBoard(std::string_view pieces, LevelText level, std::uint64_t seed = 7)
        : TestBoard(Sized(pieces, level), seed) {
        Place(pieces);
    }

    void Place(std::string_view pieces) {
        std::string error;
        auto grid = ParsePiecesText(pieces, error, kTestColors);
        ASSERT_TRUE(grid) << error;
        auto fault = PlacePieces(*lm_, *grid);
        ASSERT_FALSE(fault) << *fault;
    }

    World& world() { return world_; }
    LevelManager& lm() { return *lm_; }
    HeadlessRunner runner() { return HeadlessRunner(world_); }
    Item* At(int col, int row) {
        Square* square = lm_->GetSquare(col, row);
        return square ? square->item.get() : nullptr;
    }
    std::string Pieces() const { return WritePiecesText(*lm_); }

  private:
    static LevelText Sized(std::string_view pieces, LevelText level) {
        std::string error;
        if (auto grid = ParsePiecesText(pieces, error, kTestColors)) {
            level.cols = grid->cols;
            level.rows = grid->rows;
        }
        return level;
    }

    World world_;
    LevelManager* lm_ = nullptr;
};

}  // namespace lantaro::test
