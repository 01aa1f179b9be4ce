#pragma once

#include <string>
#include <vector>

namespace lantaro {

// Pictures for a range of levels, minLevel to maxLevel inclusive, one per slot.
struct SpritePerLevel {
    int minLevel = 0;
    int maxLevel = 0;
    std::vector<std::string> sprites;
};

}  // namespace lantaro
