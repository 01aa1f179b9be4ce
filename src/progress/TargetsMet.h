#pragma once

namespace lantaro {

class LevelManager;

// Which of a level's two goals the play has met: its own target, and the first star's score.
struct TargetsMet {
    bool main = false;
    bool score = false;
};

TargetsMet TargetsMetBy(const LevelManager& level);

}  // namespace lantaro
