#pragma once

namespace lantaro {

// A 6 x 6 board of plain squares, 20 moves and a score goal: a level with nothing in the way of
// the screens under test.
inline constexpr const char* kPlainTestLevel =
    "MODE 0\nSIZE 6/6\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 1500/3000/4500\n"
    "10 10 10 10 10 10\n10 10 10 10 10 10\n10 10 10 10 10 10\n"
    "10 10 10 10 10 10\n10 10 10 10 10 10\n10 10 10 10 10 10\n";

}  // namespace lantaro
