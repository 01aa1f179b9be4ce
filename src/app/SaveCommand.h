#pragma once

#include "app/Command.h"

namespace lantaro {

// `lantaro save SUBCOMMAND [--save DIR] [--data DIR] ...`: looks into and repairs the saved
// game, for players' support and for tests. Alone it prints its usage.
int RunSave(const CommandContext& context);

}  // namespace lantaro
