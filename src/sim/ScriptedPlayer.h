#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "sim/SimMove.h"

namespace lantaro {

// Taps scripted buttons, each once it can be pressed, then plays scripted swaps, each once the
// board is still, as a player's drags: for screenshots of a popup or a game in progress and
// for reproducing a report on screen.
class ScriptedPlayer : public Component {
  public:
    explicit ScriptedPlayer(std::vector<SimMove> moves, std::vector<std::string> taps = {})
        : moves_(std::move(moves)), taps_(std::move(taps)) {}

    bool done() const { return next_ >= moves_.size() && nextTap_ >= taps_.size(); }

  protected:
    void Update() override;

  private:
    std::vector<SimMove> moves_;
    std::size_t next_ = 0;
    std::vector<std::string> taps_;
    std::size_t nextTap_ = 0;
};

}  // namespace lantaro
