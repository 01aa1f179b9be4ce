/*
 * Drives one level in a headless world, from building its scene to the end of play. Open has to
 * come first, because it sets manager_, which moves, waits and checks then use without a null
 * test. Play queues one drag and waits for the board to settle, while RunOn goes on to the next
 * move or the end and answers continue offers on the way. These waits all pass through Run, whose
 * watcher also takes the readings at the win, queues the tap that skips the bonus show and checks
 * the board.
 */
#include "sim/Simulation.h"

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/AI.h"
#include "match/BoardInvariants.h"
#include "match/Item.h"
#include "match/PiecesText.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/AnimationManager.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameScene.h"
#include "sim/HintedMove.h"
#include "sim/ScriptedDrag.h"

namespace lantaro {

namespace {

// Covers only the wait for Playing; the wait for a still board after it has its own limit,
// kStillTimeout.
constexpr double kOpenTimeout = 10;

}  // namespace

Simulation::Simulation(std::string levelText, int levelNumber, std::uint64_t seed)
    : world_(WorldOptions{.seed = seed, .dataRoot = {}}),
      levelText_(std::move(levelText)),
      levelNumber_(levelNumber) {
    world_.SetNeverDrawn();
}

std::optional<std::string> Simulation::Open(const PiecesGrid* pieces) {
    // The text is registered before the scene is built and the level prepared, under a name made
    // from the number: level 7 becomes Levels/7.
    world_.resources().AddText("Levels/" + std::to_string(levelNumber_), levelText_);
    manager_ = &BuildGameScene(world_);
    GamePlayerPrefsData::Instance().SetOpenLevel(levelNumber_);
    manager_->SetGameStatus(GameState::PrepareGame);
    // Read straight after the status change, with no frame run between. manager_ is already set
    // here, so levelOpened() is true even when this fault is returned.
    if (!manager_->levelLoaded) {
        const auto& fault = manager_->lastLoadError();
        return fault ? DescribeNote(*fault) : std::string("the level cannot be read");
    }
    // The budget starts before the opening wait, so game time spent on opening counts towards the
    // 1800 seconds that RunOn may use up.
    deadline_ = world_.clock().now() + SecondsToMicros(kGameBudget);
    if (!Run([&] { return manager_->gameStatus() == GameState::Playing; }, kOpenTimeout) ||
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
    // WaitsForMove wants a search newer than this count: with 4 noted here, the finder has to
    // reach 5.
    if (const AI* finder = AI::THIS()) {
        searchesBeforeMove_ = finder->searches;
    }
    QueueDrag(world_, *square, move.dir);
    RunUntilStill();
    if (afterEachMove) {
        afterEachMove();
    }
    // Judged by moveID alone, not by the wait above, so a swap that was taken counts even if its
    // cascade outlasts the time limit.
    return manager_->moveID > movesBefore;
}

bool Simulation::RunUntilStill(double maxSeconds) {
    // A board can be still while the queued drag has yet to be played, so the script has to be
    // used up as well.
    return Run([&] { return !world_.input().scriptPending() && IsBoardStill(*manager_); },
               maxSeconds);
}

bool Simulation::Ended() const {
    const GameState state = manager_->gameStatus();
    return state == GameState::Win || state == GameState::GameOver;
}

bool Simulation::RunOn(bool untilEnd) {
    // The tap that skips the bonus show waits for this, so what a move reports of the board
    // is read exactly as when the show is watched.
    runningOn_ = true;
    const bool done = RunOnUntil(untilEnd);
    runningOn_ = false;
    return done;
}

bool Simulation::RunOnUntil(bool untilEnd) {
    for (;;) {
        // Worked out anew on each pass, so accepted offers share one budget instead of getting a
        // fresh one each.
        const double left = MicrosToSeconds(deadline_ - world_.clock().now());
        const bool settled = Run(
            [&] {
                return Ended() || manager_->gameStatus() == GameState::PreFailed ||
                       (!untilEnd && WaitsForMove());
            },
            left);
        if (!settled) {
            return false;
        }
        if (manager_->gameStatus() != GameState::PreFailed) {
            return true;
        }
        // An offer that answers nothing would be asked again for ever.
        if (!AnswerContinueOffer() || manager_->gameStatus() == GameState::PreFailed) {
            return false;
        }
    }
}

std::optional<SimMove> Simulation::Hint() {
    return HintedMove();
}

bool Simulation::Run(const std::function<bool()>& until, double maxSeconds) {
    // Nothing asked here reads the clock or a piece's scale, as the skip requires.
    const auto watch = [&] {
        // The bonus show spends the moves left and adds to the score, so both are read as
        // it starts.
        if (!leftAtWin && manager_->gameStatus() == GameState::PreWinAnimations) {
            // Once set, leftAtWin keeps later frames of the show from overwriting both readings.
            leftAtWin = manager_->Limit();
            scoreAtWin = LevelManager::Score();
        }
        // A win reached during Play gets its tap only when RunOn follows. tappedToSkip_ is not
        // reset, so there is at most one tap per Simulation.
        if (skipBonus && runningOn_ && !tappedToSkip_ &&
            manager_->gameStatus() == GameState::PreWinAnimations) {
            tappedToSkip_ = true;
            const Vec2 centre{static_cast<float>(world_.screen().width) / 2,
                              static_cast<float>(world_.screen().height) / 2};
            world_.input().Queue({Input::Phase::Press, centre});
            world_.input().Queue({Input::Phase::Release, centre});
        }
        if (checkInvariants) {
            CheckWhenStill();
        }
        // Asked last, so the frame that ends the wait has been recorded and checked too.
        return until();
    };
    HeadlessRunner runner(world_);
    return skipQuietFrames ? runner.RunUntilSkippingQuiet(watch, maxSeconds)
                           : runner.RunUntil(watch, maxSeconds);
}

// A tip found before the last move does not count, hence the search count beside gotTip. Without a
// finder this stays false, and RunOn then stops only at an end, an unanswered offer or the time
// limit.
bool Simulation::WaitsForMove() {
    const AI* finder = AI::THIS();
    return manager_->gameStatus() == GameState::Playing && manager_->Limit() > 0 &&
           !manager_->isPreFailAnimRunning && finder && finder->gotTip &&
           finder->searches > searchesBeforeMove_ && !world_.input().scriptPending() &&
           IsBoardStill(*manager_);
}

void Simulation::CheckWhenStill() {
    // The bonus show pauses between its steps with pieces still on their way; only a board
    // waiting for the player, or a level that has ended, is truly at rest.
    const GameState state = manager_->gameStatus();
    const bool still = (state == GameState::Playing || Ended()) && IsBoardStill(*manager_);
    // Only the change from moving to still is checked: a board at rest for 40 frames adds one to
    // boardsChecked. After the first fault, checking and counting both stop.
    if (still && !wasStill_ && !invariantFault) {
        ++boardsChecked;
        const std::vector<std::string> faults = CheckBoardInvariants(*manager_);
        if (!faults.empty()) {
            invariantFault = "after move " + std::to_string(manager_->moveID) + ", in " +
                             std::string(GameStateName(state)) + ": " + faults.front();
            if (faults.size() > 1) {
                invariantFault->append(" (and " + std::to_string(faults.size() - 1) + " more)");
            }
        }
    }
    wasStill_ = still;
}

// With continues at 2, two offers are accepted and the third is closed. True means only that an
// answer was given; RunOnUntil itself checks that the state has left PreFailed.
bool Simulation::AnswerContinueOffer() {
    GameObject* popup = CanvasGlobal::Instance().UIPreFailed.get();
    AnimationManager* offer = popup ? popup->GetComponent<AnimationManager>() : nullptr;
    if (!offer) {
        return false;
    }
    if (continues > 0) {
        --continues;
        ++continued;
        offer->GoOnFailed();
    } else {
        offer->CloseMenu();
    }
    return true;
}

}  // namespace lantaro
