/*
 * Gives the lowercase text for an advert outcome.
 */
#include "platform/AdvertOutcome.h"

namespace lantaro {

std::string_view AdvertOutcomeName(AdvertOutcome outcome) {
    switch (outcome) {
        case AdvertOutcome::Watched:
            return "watched";
        case AdvertOutcome::NoFill:
            return "no fill";
        case AdvertOutcome::Failed:
            return "failed";
        case AdvertOutcome::Skipped:
            return "skipped";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new one is not handled.
    return "unknown";
}

}  // namespace lantaro
