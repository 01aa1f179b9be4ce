#pragma once

#include <string_view>

namespace lantaro {

class World;

// The scene the game opens on.
inline constexpr std::string_view kMainMenuScene = "menu";

// The title screen: the backdrop, the game's name, a row of pieces, Play, Settings and the
// help, the version, the terms of service asked for on a first run, and the menus' popups.
void BuildMainMenuScene(World& world);

}  // namespace lantaro
