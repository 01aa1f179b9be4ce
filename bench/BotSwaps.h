#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "NineByNineLevel.h"
#include "platform/Random.h"
#include "sim/Bot.h"
#include "sim/Simulation.h"

namespace lantaro {

// Swaps a random bot picks among the taken ones on the plain 9 x 9 level, each once the board
// waits for a move; the level is played afresh when its budget of game time is spent.
class BotSwaps {
  public:
    // The next swap, or nothing with fault() telling why.
    std::optional<SimMove> Next() {
        if (!sim_ || !sim_->RunOn(false)) {
            sim_ = std::make_unique<Simulation>(NineByNineLevel(9999, 100), 1, seed_++);
            if (sim_->Open(nullptr) || !sim_->RunOn(false)) {
                fault_ = "the level did not open";
                return std::nullopt;
            }
        }
        std::optional<SimMove> move = ChooseMove(BotKind::Random, sim_->manager(), choose_);
        if (!move) {
            fault_ = "the bot found no move";
        }
        return move;
    }
    Simulation& sim() { return *sim_; }
    const char* fault() const { return fault_; }

  private:
    std::uint64_t seed_ = 42;
    std::unique_ptr<Simulation> sim_;
    Random choose_{7};
    const char* fault_ = "";
};

}  // namespace lantaro
