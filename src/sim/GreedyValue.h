#pragma once

namespace lantaro {

class LevelManager;
struct SwapChoice;

// What a swap does for the level's goal, judged from the lines it makes at once (the cascade
// after it is not played out): pieces removed, special pieces born or set off, and the goal's
// own part (blocks broken, collect colours taken, ingredients brought down).
int GreedyValue(LevelManager& manager, const SwapChoice& choice);

}  // namespace lantaro
