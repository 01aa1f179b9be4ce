#include "level/LevelManager.h"

namespace lantaro {

// Both run at every rest of the board. They do nothing yet: the goal rules bring the win and
// lose check, the move finder its search for a possible move and the reshuffle of a dead board.
void LevelManager::CheckWinLose() {}
void LevelManager::CheckPossibleCombines() {}

}  // namespace lantaro
