/*
 * Opens one level in a world of its own and plays swaps on it through the input script. Open has
 * to succeed first, since it sets the manager that Play and RunUntilStill use. Each swap is queued
 * as a drag and the world run on until the board rests again.
 */
#include "app/Simulation.h"

#include "app/ScriptedDrag.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/BoardInvariants.h"
#include "match/PiecesText.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameScene.h"

namespace lantaro {

namespace {

// In seconds of virtual time, not of waiting.
constexpr double kOpenTimeout = 10;

}  // namespace

Simulation::Simulation(std::string levelText, int levelNumber, std::uint64_t seed)
    : world_(WorldOptions{.seed = seed, .dataRoot = {}}),
      levelText_(std::move(levelText)),
      levelNumber_(levelNumber) {}

std::optional<std::string> Simulation::Open(const PiecesGrid* pieces) {
    // The level text is registered under its resource name before the level is prepared, so no
    // data folder is needed.
    world_.resources().AddText("Levels/" + std::to_string(levelNumber_), levelText_);
    manager_ = &BuildGameScene(world_);
    GamePlayerPrefsData::Instance().SetOpenLevel(levelNumber_);
    manager_->SetGameStatus(GameState::PrepareGame);
    if (!manager_->levelLoaded) {
        const auto& fault = manager_->lastLoadError();
        return fault ? "line " + std::to_string(fault->line) + ": " + fault->message
                     : std::string("the level cannot be read");
    }
    HeadlessRunner runner(world_);
    if (!runner.RunUntil([&] { return manager_->gameStatus() == GameState::Playing; },
                         kOpenTimeout) ||
        !RunUntilStill()) {
        return "the level did not open for play";
    }
    // Placed only after the opening has come to rest.
    if (pieces) {
        return PlacePieces(*manager_, *pieces);
    }
    return std::nullopt;
}

bool Simulation::Play(const SimMove& move) {
    if (!RunUntilStill()) {
        return false;
    }
    const Square* square = manager_->GetSquare(move.col, move.row);
    if (!square) {
        return false;  // off the board: nothing to press on
    }
    // Taken once the board is still, so a rise can only come from this swap: 4 to 5 means taken, 4
    // to 4 refused.
    const int movesBefore = manager_->moveID;
    QueueDrag(world_, *square, move.dir);
    RunUntilStill();
    return manager_->moveID > movesBefore;
}

bool Simulation::RunUntilStill(double maxSeconds) {
    // The board is still at rest just after a drag is queued, so without the input test the run
    // could end before the drag was played.
    return HeadlessRunner(world_).RunUntil(
        [&] { return !world_.input().scriptPending() && IsBoardStill(*manager_); }, maxSeconds);
}

}  // namespace lantaro
