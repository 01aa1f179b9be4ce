#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GoldenRun.h"

namespace lantaro::golden {

// Reads a plan: the runs one stored result file pins, in order. Lines:
//   # a comment
//   levels A-B          every level file A..B in DATA/Levels: two dealt boards, bot plays
//   play NAME           a scripted play, set up by the indented lines under it:
//     level FILE|N        the level (a file relative to the plan's folder, or a number)
//     pieces FILE         the starting board
//     seed S
//     moves COL,ROW,DIR ...
//     continue            take the continue offer once
//     expect PATH OP VALUE   what the play is there to show (see Claim.h)
//   session NAME        a scripted session of the whole game from start-up, set up by:
//     script FILE         the script (relative to the plan's folder)
//     clock TIME          the device clock at start-up (ISO 8601; a fixed default otherwise)
//     seed S
//     expect PATH OP VALUE   paths start at `dump`: dump.0.lives is the first dump's lives
// Gives the fault with its line number.
std::optional<std::string> ReadPlan(const std::filesystem::path& plan,
                                    const std::filesystem::path& data,
                                    std::vector<GoldenRun>& runs);

}  // namespace lantaro::golden
