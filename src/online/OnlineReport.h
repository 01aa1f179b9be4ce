#pragma once

namespace lantaro {

class World;

// Adds the online layer's field to the world's state report: whether a backend is used, the
// sign-in state and account (never its session), the friends and where they stand on the map,
// the rows of the leaderboard last loaded, and an offer of the backend's progress waiting for
// the player.
void ReportOnline(World& world);

}  // namespace lantaro
