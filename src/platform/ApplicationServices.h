#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lantaro {

class World;

// What the game asks of the device around it: the frame rate, whether the screen may dim, and
// web pages opened in the system's browser. The backend reads the settings each frame and
// gives the browser; without one (headless) a page is only recorded. One per world.
struct ApplicationServices {
    static ApplicationServices& Of(World& world);

    int targetFrameRate = 30;
    int vSyncCount = 0;       // 0: frames are paced by the game, not the display
    int antiAliasing = 0;     // samples; 0 draws without
    bool neverSleep = false;  // the screen never dims or locks while the game runs
    std::string version;      // the application's version text, "0.9.0"

    // Opens an http or https address in the browser; anything else is refused with a log
    // line, since the addresses come from configuration files. Every address opened is kept
    // in openedUrls, in order.
    void OpenURL(World& world, const std::string& url);
    std::function<bool(const std::string& url)> browser;
    std::vector<std::string> openedUrls;
};

}  // namespace lantaro
