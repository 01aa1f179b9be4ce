#pragma once

#include "app/Command.h"

namespace lantaro {

// `lantaro play [--level N] [--data DIR] [--seed S]`: opens a level the way the map does and
// runs it headless until it is ready to play, then prints the board. Exit 1 when the level
// cannot be read.
int RunPlay(const CommandContext& context);

}  // namespace lantaro
