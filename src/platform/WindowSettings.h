#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantaro {

class PictureSource;
class World;

// How the game window is opened and fed.
struct WindowSettings {
    std::string title = "Lantaro";
    int width = 540;  // window size in screen points; portrait by default
    int height = 960;
    bool mute = false;
    // The game's frames are pictures copied at their on-screen size, which the software
    // renderer does in a few milliseconds and can present in part; SDL_RENDER_DRIVER (or this
    // set to false) picks OpenGL instead.
#ifdef __EMSCRIPTEN__
    // In a browser SDL's software renderer fills only a corner of a high-density canvas, and
    // WebGL draws the whole of it.
    bool softwareRenderer = false;
#else
    bool softwareRenderer = true;
#endif
    // When set, the window is drawn offscreen and this PNG is written after screenshotFrames.
    std::optional<std::filesystem::path> screenshot;
    int screenshotFrames = 60;
    const PictureSource* pictures = nullptr;
    std::string backdrop;  // a picture stretched behind everything, if any
    // A clip's sound as WAV bytes; empty when there is no such clip.
    std::function<std::vector<std::uint8_t>(std::string_view clip)> sounds;
    // Called after each frame with the time its update and drawing took, in milliseconds.
    std::function<void(double milliseconds)> onFrame;
};

// Opens a window for the world, calls `start` once the screen size is known (false ends the
// run with exit code 1) and runs frames until the window is closed; returns the exit code.
using WindowRunner = std::function<int(World& world, const WindowSettings& settings,
                                       const std::function<bool()>& start, std::ostream& err)>;

}  // namespace lantaro
