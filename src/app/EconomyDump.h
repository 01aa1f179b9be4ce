#pragma once

#include <nlohmann/json.hpp>

namespace lantaro {

class World;

// The economy as the scripted player's dump reports it, from the current world: lives, gems,
// the eight boost counts, the lives timer's text and the shops' advert counters and timers.
// {"lives": N, "gems": N, "boosts": {"ExtraMoves": N, ...}, "livesTimer": "15:59",
//  "lifeShop": {"counter": N, "timer": "mm:ss"}, "gemShop": {"counter": N, "timer": "mm:ss"}}
// A timer that does not run reads "".
nlohmann::json EconomyDumpJson();
// Adds those fields to the world's state report, each read afresh at every dump.
void ReportEconomy(World& world);

}  // namespace lantaro
