// Frame time of update plus drawing of level 2 with its top panel in the SDL window drawn
// offscreen at 540 x 960, with points scored every third of a second so the score counter keeps
// rolling and its text is drawn anew, per renderer (p50 / p95 over the frames after the board has
// slid in), the start-up time from an empty process state to the first finished frame, and the
// frames of a switch to a fresh level scene: the frame that ends with the switch and the new
// scene's first frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "art/ArtBook.h"
#include "level/LevelManager.h"
#include "platform/World.h"
#include "platform/sdl/SdlGame.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStart.h"

namespace {

using namespace lantaro;
using WallClock = std::chrono::steady_clock;

constexpr int kFrames = 300;
constexpr int kSlideInFrames = 40;
constexpr int kSwitchAfter = 200;  // frames at rest measured before the switch

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void Measure(bool software) {
    const auto begin = WallClock::now();
    double startup = 0;
    std::vector<double> frames;
    LevelManager* lm = nullptr;
    World world(WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA});
    world.log().SetSink({});
    const ArtBook art(std::filesystem::path(LANTARO_DATA) / "Art", world.log());
    WindowSettings settings{
        .title = "Lantaro bench",
        .width = 540,
        .height = 960,
        .mute = true,
        .softwareRenderer = software,
        .screenshot = std::filesystem::temp_directory_path() / "lantaro_bench.png",
        .screenshotFrames = kFrames,
        .pictures = &art,
        .backdrop = "backdrop",
        .sounds = {},
        .onFrame =
            [&](double ms) {
                if (startup == 0) {
                    startup =
                        std::chrono::duration<double, std::milli>(WallClock::now() - begin).count();
                }
                frames.push_back(ms);
                if (frames.size() == kSwitchAfter) {
                    world.scenes().LoadScene(kGameScene);
                } else if (frames.size() == kSwitchAfter + 1) {
                    lm = LevelManager::THIS();
                    lm->SetGameStatus(GameState::PrepareGame);
                }
                if (lm && frames.size() % 10 == 0) {
                    lm->PopupScore(60, {}, 0);
                }
            },
    };
    const auto start = [&] {
        lm = StartGame(world, 2);
        return lm != nullptr;
    };
    if (RunSdlGame(world, settings, start, std::cerr) != 0) {
        std::cerr << "the offscreen window did not run\n";
        std::exit(1);
    }
    const std::vector<double> played(frames.begin() + kSlideInFrames,
                                     frames.begin() + kSwitchAfter);
    const std::vector<double> sliding(frames.begin() + 1, frames.begin() + kSlideInFrames);
    std::printf(
        "%-12s start-up to first frame %7.1f ms | sliding in p50 %5.2f ms | "
        "board at rest p50 %5.2f ms p95 %5.2f ms | scene switch frame %5.2f ms, next %5.2f ms "
        "(budget 33.3 ms)\n",
        software ? "software" : "accelerated", startup, Percentile(sliding, 0.5),
        Percentile(played, 0.5), Percentile(played, 0.95), frames[kSwitchAfter],
        frames[kSwitchAfter + 1]);
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Measure(true);
    Measure(false);
    std::filesystem::remove(std::filesystem::temp_directory_path() / "lantaro_bench.png");
}
