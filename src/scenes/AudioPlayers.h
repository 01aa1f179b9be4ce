#pragma once

namespace lantaro {

class Scene;

// The music and sound players, each on an object of its own so their fades have an owner for
// their routines.
void AddAudioPlayers(Scene& scene);

}  // namespace lantaro
