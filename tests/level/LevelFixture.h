#pragma once

#include <gtest/gtest.h>

#include <string>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/GameScene.h"

namespace lantaro {

// A level file text for a moves-limited block level around the given grid rows.
inline std::string LevelText(int cols, int rows, const std::string& grid, int mode = 3,
                             int limitKind = 0) {
    return "MODE " + std::to_string(mode) + "\nSIZE " + std::to_string(cols) + "/" +
           std::to_string(rows) + "\nLIMIT " + std::to_string(limitKind) +
           "/20\nCOLOR LIMIT 5\nSTARS 100/200/300\n" + grid;
}

// The whole game scene in a fresh world, with the log captured from its first line.
class LevelFixture : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 7, .dataRoot = {}}};
    LogCapture log{world.log()};
    LevelManager& lm = BuildGameScene(world);
    HeadlessRunner run{world};

    // Loads the text as level 1 and plays the level start until the board is open for play.
    void StartLevel(const std::string& text) {
        world.resources().AddText("Levels/1", text);
        lm.SetGameStatus(GameState::PrepareGame);
        ASSERT_TRUE(run.RunUntil([&] { return lm.gameStatus() == GameState::Playing; }, 5));
    }

    Square& At(int col, int row) {
        Square* square = lm.GetSquare(col, row);
        EXPECT_NE(square, nullptr) << col << "," << row;
        return *square;
    }

    RecordingAudio& audio() { return static_cast<RecordingAudio&>(world.audio()); }

    // Takes the piece off the square, if it holds one.
    void RemovePiece(Square& square) {
        if (Item* piece = square.item.get()) {
            world.scene().DestroyImmediate(piece->gameObject());
        }
        square.item.Reset();
    }

    // A piece standing on the square, in place of the one the board was filled with.
    Item& PutPiece(Square& square, ItemsTypes type = ItemsTypes::NONE) {
        RemovePiece(square);
        GameObject& object = world.scene().CreateObject("Item", &square.gameObject());
        Item& item = object.AddComponent<Item>();
        item.currentType = type;
        square.item = item.HandleOf(&item);
        item.square = square.HandleOf(&square);
        return item;
    }
};

}  // namespace lantaro
