#pragma once

#include "app/Command.h"

namespace lantaro {

// `lantaro level check [--json] PATH...`: reads every level file named (directories: every
// .txt file in them, in numeric order of their names). Exit 0 when all read; otherwise one line
// on stderr per bad file and exit 1. --json prints one object per file on stdout.
int RunLevelCheck(const CommandContext& context);

}  // namespace lantaro
