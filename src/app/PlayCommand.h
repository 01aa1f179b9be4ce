#pragma once

#include "app/Command.h"

namespace lantaro {

// `lantaro play [--level N] [--data DIR] [--save DIR] [--seed S] [--window WxH] [--mute]`: opens
// the game window straight into a level, the way the map opens it, with the saved game of the
// save folder. `--screenshot FILE [--frames N]`
// draws offscreen and writes FILE after N frames; `--headless` runs without a window until the
// level is ready to play and prints the board. Exit 1 when the level cannot be read or no
// window can be opened.
int RunPlay(const CommandContext& context);

}  // namespace lantaro
