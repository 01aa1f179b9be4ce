#pragma once

#include <span>

#include "app/Command.h"
#include "app/SimLevels.h"

namespace lantaro {

// `lantaro sim --balance`: fits each level's limit and stars to the bot and rewrites its file,
// telling what changed and how the new values fare on fresh seeds.
int RunRebalance(const CommandContext& context, const SimOptions& options,
                 std::span<const LevelJob> levels);

}  // namespace lantaro
