#include "app/LevelCheckCommand.h"

#include <ostream>

namespace lantaro {

int RunLevelCheck(const CommandContext& context) {
    context.err << "lantaro level check: not built yet\n";
    return kExitFailure;
}

}  // namespace lantaro
