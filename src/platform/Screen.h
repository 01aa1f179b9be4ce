#pragma once

namespace lantaro {

// The drawable area in pixels (origin top left, y down, as windows and touch screens report).
struct Screen {
    int width = 540;
    int height = 960;
};

}  // namespace lantaro
