#pragma once

#include <string>

namespace lantaro {

class LevelManager;

// One line naming the level's goal, limit, colours and star scores.
std::string DescribeLevel(int level, const LevelManager& manager);
// The built board, a row of square marks per line: '.' plain, 'b' block (B two layers),
// 'w' wire, 's' solid, 'u' undestroyable, 't' thriving, ' ' a hole.
std::string BoardText(const LevelManager& manager);

}  // namespace lantaro
