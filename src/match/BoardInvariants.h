#pragma once

#include <string>
#include <vector>

namespace lantaro {

class LevelManager;

// Whether the board is at rest: no cascade running, input released, nothing falling and no
// piece on its way out.
bool IsBoardStill(const LevelManager& manager);

// What is wrong with a board that should be at rest, one readable line per fault; empty when
// nothing is. Checks that the board is still, that every square and its piece name each other,
// that no piece stands on two squares, and that no counter (limit, goal counts, blocks) went
// below zero.
std::vector<std::string> CheckBoardInvariants(const LevelManager& manager);

}  // namespace lantaro
