#pragma once

#include "app/Command.h"

namespace lantaro {

// `lantaro text ID [--lang L] [--data DIR]`: prints the text of one id as the game shows it,
// in English unless --lang names another language; for translators and tests.
int RunText(const CommandContext& context);

}  // namespace lantaro
