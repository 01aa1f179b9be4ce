#pragma once

#include <span>

#include "app/Command.h"
#include "app/SimLevels.h"

namespace lantaro {

// `lantaro sim --report DIR`: plays every level's runs and writes the balance report.
int RunBalanceReport(const CommandContext& context, const SimOptions& options,
                     std::span<const LevelJob> levels);

}  // namespace lantaro
