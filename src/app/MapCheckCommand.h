#pragma once

#include "app/Command.h"

namespace lantaro {

// `lantaro map check [PATH]`: reads a map file (the shipped data/Map/map.json without PATH)
// as the game would. Exit 0 with a summary when it reads; otherwise the place of the fault on
// stderr and exit 1.
int RunMapCheck(const CommandContext& context);

}  // namespace lantaro
