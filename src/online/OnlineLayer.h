#pragma once

#include <optional>
#include <string>

namespace lantaro {

class World;

// Sets up the online layer of a fresh world: the pump and the usage statistics on an object
// that survives scene changes and, with `backendUrl`, the connection to the backend and the
// state report's "online" field (offline without one, and nothing to report).
void InstallOnline(World& world, const std::optional<std::string>& backendUrl);

}  // namespace lantaro
