/*
 * Turns goal and limit kinds into fixed names. The switches have no default, so a number outside
 * the enum, cast from elsewhere, falls through to "UNKNOWN".
 */
#include "level/LevelTypes.h"

namespace lantaro {

std::string_view TargetName(Target target) {
    switch (target) {
        case Target::SCORE:
            return "SCORE";
        case Target::COLLECT:
            return "COLLECT";
        case Target::INGREDIENT:
            return "INGREDIENT";
        case Target::BLOCKS:
            return "BLOCKS";
    }
    return "UNKNOWN";
}

std::string_view LimitName(LIMIT limit) {
    switch (limit) {
        case LIMIT::MOVES:
            return "MOVES";
        case LIMIT::TIME:
            return "TIME";
    }
    return "UNKNOWN";
}

}  // namespace lantaro
