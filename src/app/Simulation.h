#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/SimMove.h"
#include "platform/World.h"

namespace lantaro {

class LevelManager;
struct PiecesGrid;

// One level played headless in a world of its own: opened as the map would open it, played
// by scripted drags, run on in virtual time until the board is still. The same level text,
// pieces, seed and moves give the same game.
class Simulation {
  public:
    Simulation(std::string levelText, int levelNumber, std::uint64_t seed);

    // Runs the level start until the board is ready to play; with `pieces` the board then
    // stands exactly so. Gives the fault, or nothing when the level is open.
    std::optional<std::string> Open(const PiecesGrid* pieces);

    // Plays a swap as a player's drag once the board is still (press, move past the drag
    // threshold, release) and runs on until it is still again. True when the swap was taken.
    bool Play(const SimMove& move);

    // Runs until the board is still; false when it is not within `maxSeconds` of game time.
    bool RunUntilStill(double maxSeconds = kStillTimeout);

    World& world() { return world_; }
    LevelManager& manager() { return *manager_; }

    static constexpr double kStillTimeout = 300;  // no cascade lasts this long

  private:
    World world_;
    std::string levelText_;
    int levelNumber_;
    LevelManager* manager_ = nullptr;
};

}  // namespace lantaro
