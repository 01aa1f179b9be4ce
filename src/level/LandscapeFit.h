#pragma once

#include <optional>

#include "platform/Screen.h"

namespace lantaro {

// A level on a landscape screen: the board fills the height and the panel and the boost bar
// stand beside it, the panel on the left and the bar on the right.
struct LandscapeFit {
    float cameraHalfHeight;  // world units
    float sideX;             // canvas units from the centre to the middle of each side
    float panelScale;
    float barScale;
};

// Canvas units: the level's panel and boost bar turned into columns beside the board.
inline constexpr float kPanelWidth = 320;
inline constexpr float kBoostBarWidth = 124;

// None for a portrait screen, or one whose sides beside a full-height board are too narrow for
// a readable panel (a 4:3 tablet lying down): the portrait layout then stands between side bars.
std::optional<LandscapeFit> FitLandscape(const Screen& screen);

}  // namespace lantaro
