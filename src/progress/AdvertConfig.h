#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantaro {

class InitScript;
class World;

// The adverts' configuration (data/config/adverts.json): the ad unit ids and the interstitial
// table. Reads the whole text or nothing: a fault gives its message and leaves the economy as
// it was.
std::optional<std::string> ReadAdvertConfig(std::string_view json, InitScript& economy);
// Reads the world's file into the world's economy; a missing or bad file is logged, and the
// game goes on without interstitials.
void LoadAdvertConfig(World& world);

}  // namespace lantaro
