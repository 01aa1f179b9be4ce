#include "app/Simulation.h"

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

constexpr float kDragLength = 0.6f;  // half a square: well past the 0.1-unit drag threshold
constexpr double kOpenTimeout = 10;

Vec2 DragOffset(char dir) {
    switch (dir) {
        case 'L':
            return {-kDragLength, 0};
        case 'R':
            return {kDragLength, 0};
        case 'U':
            return {0, kDragLength};  // row 0 is the top row, world y grows upwards
        default:
            return {0, -kDragLength};
    }
}

}  // namespace

Simulation::Simulation(std::string levelText, int levelNumber, std::uint64_t seed)
    : world_(WorldOptions{.seed = seed, .dataRoot = {}}),
      levelText_(std::move(levelText)),
      levelNumber_(levelNumber) {}

std::optional<std::string> Simulation::Open(const PiecesGrid* pieces) {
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
    const int movesBefore = manager_->moveID;
    const Vec2 at = square->transform().position().xy();
    const Vec2 to = at + DragOffset(move.dir);
    Input& input = world_.input();
    const Camera& camera = world_.camera();
    input.Queue({Input::Phase::Press, camera.WorldToScreen(at)});
    input.Queue({Input::Phase::Move, camera.WorldToScreen(to)});
    input.Queue({Input::Phase::Release, camera.WorldToScreen(to)});
    RunUntilStill();
    return manager_->moveID > movesBefore;
}

bool Simulation::RunUntilStill(double maxSeconds) {
    return HeadlessRunner(world_).RunUntil(
        [&] { return !world_.input().scriptPending() && IsBoardStill(*manager_); }, maxSeconds);
}

}  // namespace lantaro
