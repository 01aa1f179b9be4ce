#pragma once

namespace lantaro {

class World;

// Adds the level's fields to the world's state report: "state" (the level controller's game
// state, null without one), "level" (the open level) and "popups" (the names of the open
// popups of CanvasGlobal, the one drawn on top first).
void ReportGame(World& world);

}  // namespace lantaro
