#pragma once

#include <optional>
#include <string>

namespace lantaro {

class HeadlessRunner;
class World;
struct ScriptCommand;

// A script's `online ...` command on the world's online layer; an error message when it
// cannot be done. `online wait` runs frames until every call has been answered, waiting in real
// time for the backend in between, so the game's time moves on only by the frames it takes.
std::optional<std::string> RunOnlineCommand(World& world, HeadlessRunner& runner,
                                            const ScriptCommand& command);

}  // namespace lantaro
