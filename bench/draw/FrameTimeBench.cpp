// The game window on level 2 at 540 x 960, per renderer, with sound on the dummy device; the
// level is started from its start popup's Play, and the frames below count from the one in
// which it began preparing:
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
// - the map of a player in the third area dragged up to its top and back down by a finger that
//   lifts every 20 steps and lets the map coast: the frames of the scroll (p50 / p95, and the
//   slowest, which draws an area's landscape the first time it comes into view);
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
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStart.h"
#include "sim/ScriptedTaps.h"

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
constexpr std::size_t kMostPopupFrames = 300;  // Play answers within a second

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
    std::size_t shownAt = 0;      // the frame (counted from 1) that first drew the menu's panel
    std::size_t popupFrames = 0;  // on the start popup, before its Play began the level
    bool begun = false;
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
                begun = begun || (lm && lm->gameStatus() != GameState::Map);
                if (!begun) {
                    if (++popupFrames == kMostPopupFrames) {
                        world.RequestQuit();
                    }
                    return;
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
        world.scene()
            .CreateObject("ScriptedTaps")
            .AddComponent<ScriptedTaps>(std::vector<std::string>{"Play"});
        return lm != nullptr;
    };
    if (RunSdlGame(world, settings, start, std::cerr) != 0 || !begun) {
        std::cerr << "the window did not run, or the level start popup's Play did not answer\n";
        std::exit(1);
    }
    if (restShare == 0) {
        std::cerr << "the level did not reach its rest\n";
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
    // The panel is looked for only after the key's frame, so a found one is never before it.
    const std::string shown = shownAt > kPauseFrame
                                  ? "panel drawn " + std::to_string(shownAt - (kPauseFrame + 1)) +
                                        " frame(s) after the key's"
                                  : std::string("panel never drawn");
    std::printf(
        "%-11s pause menu: %s | opening max %5.2f ms | "
        "open p50 %5.2f ms p95 %5.2f ms | scene switch: its frame %5.2f ms, the new scene's "
        "first %5.2f ms\n",
        "", shown.c_str(),
        *std::max_element(frames.begin() + kPauseFrame,
                          frames.begin() + kPauseFrame + kOpeningFrames),
        Percentile(paused, 0.5), Percentile(paused, 0.95), frames[kSwitchFrame],
        frames[kSwitchFrame + 1]);
}

// The finger's path: strokes of 20 steps of 30 pixels, each followed by 10 frames of coasting.
std::vector<Input::Event> MapStrokes(int strokes, float direction) {
    std::vector<Input::Event> events;
    for (int s = 0; s < strokes; ++s) {
        float y = direction > 0 ? 200 : 760;
        events.push_back({Input::Phase::Press, {270, y}});
        for (int step = 0; step < 20; ++step) {
            y += 30 * direction;
            events.push_back({Input::Phase::Move, {270, y}});
        }
        events.push_back({Input::Phase::Release, {270, y}});
        for (int coast = 0; coast < 10; ++coast) {
            events.push_back({Input::Phase::Move, {-1, -1}});  // a frame without the finger
        }
    }
    return events;
}

void MeasureMapScroll(bool software) {
    constexpr int kSettle = 30;  // frames before the finger comes
    World world(WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA});
    world.log().SetSink({});
    std::vector<Input::Event> finger = MapStrokes(14, 1);
    const std::vector<Input::Event> back = MapStrokes(14, -1);
    finger.insert(finger.end(), back.begin(), back.end());
    std::vector<double> frames;
    const ArtBook art(std::filesystem::path(LANTARO_DATA) / "Art", world.log());
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "lantaro_bench.png";
    const int total = kSettle + static_cast<int>(finger.size());
    WindowSettings settings{
        .title = "Lantaro map bench",
        .width = 540,
        .height = 960,
        .mute = true,
        .softwareRenderer = software,
        .screenshot = shot,
        .screenshotFrames = total,
        .pictures = &art,
        .backdrop = "backdrop",
        .sounds = {},
        .onFrame =
            [&](double ms) {
                frames.push_back(ms);
                const std::size_t next = frames.size() - kSettle;
                if (frames.size() >= kSettle && next < finger.size() &&
                    finger[next].position.x >= 0) {
                    world.input().Report(finger[next]);
                }
            },
    };
    const auto start = [&] {
        GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
        for (int level = 1; level <= 44; ++level) {
            saved.SetStarCount(level, 1 + level % 3);
        }
        saved.SetHighestLevelUnlocked(45);
        saved.SetOpenLevel(45);
        saved.SetHighestMapRevealed(3);
        saved.Save();
        return StartGame(world, 0) != nullptr;
    };
    if (RunSdlGame(world, settings, start, std::cerr) != 0) {
        std::cerr << "the offscreen window did not run\n";
        std::exit(1);
    }
    const std::vector<double> scrolled(frames.begin() + kSettle, frames.end());
    std::printf("%-12s map scroll: p50 %5.2f ms p95 %5.2f ms, slowest %5.2f ms over %zu frames\n",
                software ? "software" : "accelerated", Percentile(scrolled, 0.5),
                Percentile(scrolled, 0.95), *std::max_element(scrolled.begin(), scrolled.end()),
                scrolled.size());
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
    MeasureMapScroll(true);
    MeasureMapScroll(false);
    std::filesystem::remove(std::filesystem::temp_directory_path() / "lantaro_bench.png");
}
