#pragma once

#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "sim/SimMove.h"

namespace lantaro {

// Plays scripted swaps in a running game, each once the board is still, as a player's drags:
// for screenshots of a game in progress and for reproducing a report on screen.
class ScriptedPlayer : public Component {
  public:
    explicit ScriptedPlayer(std::vector<SimMove> moves) : moves_(std::move(moves)) {}

    bool done() const { return next_ >= moves_.size(); }

  protected:
    void Update() override;

  private:
    std::vector<SimMove> moves_;
    std::size_t next_ = 0;
};

}  // namespace lantaro
