// The game window on level 2 at 540 x 960, per renderer, with sound on the dummy device:
// - start-up: from the process's start (the first renderer) or from an empty world (the second)
//   to the first finished frame;
// - frame time of update plus drawing: p95 while the board slides in (every frame painted
//   whole), p50 and p95 while points are scored every third of a second, so the score counter
//   keeps rolling and its text is drawn anew;
// - at rest: the process's share of one core while the board stands still (only the pieces'
//   idle pulse moving), frames paced at 30 a second as in play;
// - the pause menu opened by the back key: how many frames after the key its panel is first
//   drawn, the frames of its opening and with it open;
// - a switch to a fresh level scene: the frame that ends with it and the new scene's first;
// - the peak memory of the process.
// Without a DISPLAY it draws offscreen; `xvfb-run -a lantaro_frame_bench` measures a real
// X window.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "audio/SoundLibrary.h"
#include "level/LevelManager.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/sdl/SdlGame.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStart.h"

namespace {

using namespace lantaro;
using WallClock = std::chrono::steady_clock;

constexpr std::size_t kSlideInFrames = 40;
constexpr std::size_t kScoringFrames = 150;
constexpr std::size_t kSettleFrames = 60;  // the score counter rolls to its end
constexpr std::size_t kRestFrames = 150;
constexpr std::size_t kPauseFrame = kSlideInFrames + kScoringFrames + kSettleFrames + kRestFrames;
constexpr std::size_t kOpeningFrames = 10;
constexpr std::size_t kSwitchFrame = kPauseFrame + 100;

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Milliseconds since the kernel started this process (to its clock tick, 10 ms).
double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name start with the third; the 22nd is the start time.
    std::istringstream after(line.substr(line.rfind(')') + 2));
    std::vector<std::string> fields{std::istream_iterator<std::string>(after), {}};
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(fields.at(22 - 3)) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started) *
           1000;
}

long PeakMemoryKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

void Measure(bool software, bool fromProcessStart) {
    const auto begin = WallClock::now();
    double startup = 0;
    std::vector<double> frames;
    double restCpuStart = 0;
    WallClock::time_point restWallStart;
    double restShare = 0;
    std::size_t shownAt = 0;  // the frame (counted from 1) that first drew the menu's panel
    LevelManager* lm = nullptr;
    World world(WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA});
    world.log().SetSink({});
    const ArtBook art(std::filesystem::path(LANTARO_DATA) / "Art", world.log());
    const SoundLibrary sounds(std::filesystem::path(LANTARO_DATA) / "Sounds", world.log());
    const WindowSettings settings{
        .title = "Lantaro bench",
        .width = 540,
        .height = 960,
        .mute = false,
        .softwareRenderer = software,
        .screenshot = std::nullopt,
        .screenshotFrames = 0,
        .pictures = &art,
        .backdrop = "backdrop",
        .sounds = [&sounds](std::string_view clip) { return sounds.Bytes(clip); },
        .onFrame =
            [&](double ms) {
                if (startup == 0) {
                    startup =
                        fromProcessStart
                            ? MillisecondsSinceProcessStart()
                            : std::chrono::duration<double, std::milli>(WallClock::now() - begin)
                                  .count();
                }
                frames.push_back(ms);
                const std::size_t n = frames.size();
                if (n > kSlideInFrames && n <= kSlideInFrames + kScoringFrames && n % 10 == 0) {
                    lm->PopupScore(60, {}, 0);
                } else if (n == kSlideInFrames + kScoringFrames + kSettleFrames) {
                    restCpuStart = CpuSeconds();
                    restWallStart = WallClock::now();
                } else if (n == kPauseFrame) {
                    const std::chrono::duration<double> wall = WallClock::now() - restWallStart;
                    restShare = (CpuSeconds() - restCpuStart) / wall.count();
                    world.input().Report({.phase = Input::Phase::BackKey, .position = {}});
                } else if (n == kSwitchFrame) {
                    lm = nullptr;  // it ends with the old scene
                    world.scenes().LoadScene(kGameScene);
                } else if (n == kSwitchFrame + 1) {
                    LevelManager::THIS()->SetGameStatus(GameState::PrepareGame);
                } else if (n == kSwitchFrame + 2) {
                    world.RequestQuit();
                }
                if (shownAt == 0 && n > kPauseFrame) {
                    const GameObject* panel = world.scene().Find("CanvasGlobal/MenuPause/Image");
                    const CanvasGroup* group = panel ? panel->GetComponent<CanvasGroup>() : nullptr;
                    if (group && group->alpha > 0) {
                        shownAt = n;
                    }
                }
            },
    };
    const auto start = [&] {
        lm = StartGame(world, 2);
        return lm != nullptr;
    };
    if (RunSdlGame(world, settings, start, std::cerr) != 0 || restShare == 0) {
        std::cerr << "the window did not run\n";
        std::exit(1);
    }
    // The board sliding in moves every piece: each frame is painted whole.
    const std::vector<double> sliding(frames.begin() + 1, frames.begin() + kSlideInFrames);
    const std::vector<double> scoring(frames.begin() + kSlideInFrames,
                                      frames.begin() + kSlideInFrames + kScoringFrames);
    std::printf(
        "%-11s first frame %6.1f ms %s | sliding in p95 %5.2f ms | scoring p50 %5.2f ms p95 "
        "%5.2f ms (budget 33.3) | at rest %4.1f %% of a core | peak memory so far %5.1f MB\n",
        software ? "software" : "accelerated", startup,
        fromProcessStart ? "from process start" : "from an empty world", Percentile(sliding, 0.95),
        Percentile(scoring, 0.5), Percentile(scoring, 0.95), restShare * 100,
        static_cast<double>(PeakMemoryKilobytes()) / 1024);
    const std::vector<double> paused(frames.begin() + kPauseFrame + kOpeningFrames,
                                     frames.begin() + kSwitchFrame);
    std::printf(
        "%-11s pause menu: panel drawn %zu frame(s) after the key's | opening max %5.2f ms | "
        "open p50 %5.2f ms p95 %5.2f ms | scene switch: its frame %5.2f ms, the new scene's "
        "first %5.2f ms\n",
        "", shownAt - (kPauseFrame + 1),
        *std::max_element(frames.begin() + kPauseFrame,
                          frames.begin() + kPauseFrame + kOpeningFrames),
        Percentile(paused, 0.5), Percentile(paused, 0.95), frames[kSwitchFrame],
        frames[kSwitchFrame + 1]);
}

}  // namespace

int main() {
    if (!std::getenv("DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::printf("540 x 960, %s\n", std::getenv("DISPLAY") ? "X11 window" : "offscreen");
    Measure(true, true);
    Measure(false, false);
}
