#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/ScriptRun.h"

namespace lantaro {

// `lantaro play --headless --script FILE`: reads the script and plays it (ScriptRun). Exit 1
// when the file cannot be read or a line does not parse, with the line number, before the game
// starts.
int RunPlayScript(const std::filesystem::path& file, ScriptSetup setup, std::ostream& out,
                  std::ostream& err);

}  // namespace lantaro
