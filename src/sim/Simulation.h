#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/World.h"
#include "sim/SimMove.h"

namespace lantaro {

class LevelManager;
struct PiecesGrid;

// One level played headless in a world of its own: opened as the map would open it, played
// by scripted drags, run on in virtual time until the board is still or the level has ended.
// The same level text, pieces, seed and moves give the same game.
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

    // Runs until the level waits for a move (the board still, the move finder has looked at it
    // and found one, limit left) or has ended; with `untilEnd` only until it has ended. The
    // continue offer is accepted while `continues` remain, else declined. False when the run
    // passes its budget of game time or the offer cannot be answered.
    bool RunOn(bool untilEnd);
    bool Ended() const;
    // Whether Open got as far as building the level.
    bool levelOpened() const { return manager_ != nullptr; }

    // The move the finder suggests on the board as it stands.
    std::optional<SimMove> Hint();

    int continues = 0;       // continue offers still to accept
    int continued = 0;       // continue offers accepted
    bool skipBonus = false;  // a tap as the bonus show starts skips it
    // Called at the end of every Play, once the board is still again.
    std::function<void()> afterEachMove;
    // Frames in which only timers run are jumped over (World::SkipQuietFrames): the same
    // game, faster. Off, every frame runs in full, as the check of the skip compares.
    bool skipQuietFrames = true;
    std::optional<int> leftAtWin;   // moves or seconds left when the goal was reached
    std::optional<int> scoreAtWin;  // the score then, before the bonus show

    // With checks on, the board's invariants are checked each time it comes to rest: after
    // the opening, after every move's cascade, after reshuffles and the bonus show. The first
    // fault found is kept, with the move it followed.
    bool checkInvariants = false;
    int boardsChecked = 0;
    std::optional<std::string> invariantFault;

    World& world() { return world_; }
    LevelManager& manager() { return *manager_; }

    static constexpr double kStillTimeout = 300;    // no cascade lasts this long
    static constexpr double kGameBudget = 30 * 60;  // no level lasts half an hour of play

  private:
    // Runs frames until `until` holds, keeping watch over the level's end.
    bool Run(const std::function<bool()>& until, double maxSeconds);
    bool RunOnUntil(bool untilEnd);
    bool WaitsForMove();
    // False when the scene has no continue offer to answer.
    bool AnswerContinueOffer();
    void CheckWhenStill();

    World world_;
    std::string levelText_;
    int levelNumber_;
    LevelManager* manager_ = nullptr;
    Micros deadline_ = 0;
    int searchesBeforeMove_ = 0;
    bool tappedToSkip_ = false;
    bool runningOn_ = false;
    bool wasStill_ = false;
};

}  // namespace lantaro
