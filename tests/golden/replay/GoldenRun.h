#pragma once

#include <string>
#include <vector>

#include "Claim.h"

namespace lantaro::golden {

// What a run keeps of its `lantaro sim --json` report. A dealt board is pinned by its pieces and
// hint, a bot's play by its end figures, a scripted play by everything it shows. A session is a
// script of the whole game (`lantaro play --headless --script`) pinned by the lines its `dump`
// commands print.
enum class RunKind { Deal, Bot, Play, Session };

// One pinned run: a `lantaro` command line and what it must bear out.
struct GoldenRun {
    std::string id;  // unique in its plan; the key of its line in the stored results
    RunKind kind = RunKind::Play;
    std::vector<std::string> args;  // lantaro's arguments ("sim", ...), without --json
    std::vector<Claim> claims;
};

}  // namespace lantaro::golden
