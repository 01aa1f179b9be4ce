#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "level/GameState.h"
#include "platform/AdvertOutcome.h"
#include "platform/Input.h"
#include "sim/SimMove.h"

namespace lantaro {

// One line of a play script (`lantaro play --headless --script FILE`).
struct ScriptCommand {
    enum class Kind {
        Tap,
        TapIf,
        TapNode,
        Swap,
        Touch,
        Wait,
        Until,
        Clock,
        Back,
        Quit,
        Kill,
        Restart,
        Dump,
        Ads,
        Show,
        Online,
        Picture,
        Type,
        Key
    };

    Kind kind = Kind::Dump;
    int line = 0;           // in the script, from 1
    std::string text;       // the command as written, for messages
    std::string name;       // tap, tap-if: the button's object name or child path; show: a popup
    int node = 0;           // tap node:N: the level of the map node
    SimMove move;           // swap; touch: the square only
    bool hinted = false;    // swap hint: the move the move finder shows
    double seconds = 0;     // wait; until: the most game time to wait
    GameState state{};      // until
    std::int64_t jump = 0;  // clock: seconds the device clock moves on
    AdvertOutcome advert = AdvertOutcome::Watched;  // ads: the next request's outcome
    std::vector<std::string> online;    // online: what to do and its words ("signin", NAME, PASS)
    std::string typed;                  // type: the rest of the line, spaces inside kept
    Input::Key key = Input::Key::None;  // key
    int picture = -1;                   // picture choose N: the generated picture
    std::string pictureFile;            // picture file PATH
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Reads a whole script: one command a line, blank lines and everything after a '#' ignored.
// The first line that does not read gives its error instead.
std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(std::string_view text);

}  // namespace lantaro
