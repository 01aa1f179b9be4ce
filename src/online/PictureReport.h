#pragma once

namespace lantaro {

class World;

// The state report's "picture" field: the player's own picture ("generated N" or "uploaded")
// and the friends whose own pictures have come. Made once the player has chosen a picture or
// plays with a backend, so sessions that never touch pictures report as they always did.
void ReportPictures(World& world);

}  // namespace lantaro
