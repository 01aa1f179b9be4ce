// Frame time of update plus drawing of level 2 with its top panel in the SDL window drawn
// offscreen at 540 x 960, with points scored every third of a second so the score counter keeps
// rolling and its text is drawn anew, per renderer (p50 / p95 over the frames after the board has
// slid in), and the start-up time from an empty process state to the first finished frame.
// Then the back key opens the pause menu: the frames of its opening and with it open. Last the
// game switches to a fresh level scene: the frame that ends with the switch and the new scene's
// first. Then the map of a player in the third area is dragged up to its top and back down by a
// finger that lifts every 20 steps and lets the map coast: the frames of the scroll (p50 / p95,
// and the slowest, which draws an area's landscape the first time it comes into view). Set
// LANTARO_BENCH_SCREENSHOT to a file to keep the last frame's picture.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "art/ArtBook.h"
#include "level/LevelManager.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/sdl/SdlGame.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStart.h"

namespace {

using namespace lantaro;
using WallClock = std::chrono::steady_clock;

constexpr int kFrames = 340;
constexpr int kSlideInFrames = 40;
constexpr int kPauseFrame = 170;   // the back key is pressed after this many frames
constexpr int kSwitchFrame = 300;  // the level scene is loaded again after this many

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void Measure(bool software) {
    const auto begin = WallClock::now();
    double startup = 0;
    std::vector<double> frames;
    std::size_t shownAt = 0;  // the frame (counted from 1) that first drew the menu's panel
    LevelManager* lm = nullptr;
    World world(WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA});
    const char* keep = std::getenv("LANTARO_BENCH_SCREENSHOT");
    const std::filesystem::path shot =
        keep ? std::filesystem::path(keep)
             : std::filesystem::temp_directory_path() / "lantaro_bench.png";
    world.log().SetSink({});
    const ArtBook art(std::filesystem::path(LANTARO_DATA) / "Art", world.log());
    WindowSettings settings{
        .title = "Lantaro bench",
        .width = 540,
        .height = 960,
        .mute = true,
        .softwareRenderer = software,
        .screenshot = shot,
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
                if (lm && frames.size() % 10 == 0 && frames.size() < kPauseFrame) {
                    lm->PopupScore(60, {}, 0);
                }
                if (shownAt == 0 && frames.size() > kPauseFrame) {
                    const GameObject* panel = world.scene().Find("CanvasGlobal/MenuPause/Image");
                    const CanvasGroup* group = panel ? panel->GetComponent<CanvasGroup>() : nullptr;
                    if (group && group->alpha > 0) {
                        shownAt = frames.size();
                    }
                }
                if (frames.size() == kPauseFrame) {
                    world.input().Report({.phase = Input::Phase::BackKey, .position = {}});
                }
                if (frames.size() == kSwitchFrame) {
                    lm = nullptr;  // it ends with the old scene
                    world.scenes().LoadScene(kGameScene);
                } else if (frames.size() == kSwitchFrame + 1) {
                    LevelManager::THIS()->SetGameStatus(GameState::PrepareGame);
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
    const std::vector<double> played(frames.begin() + kSlideInFrames, frames.begin() + kPauseFrame);
    const std::vector<double> paused(frames.begin() + kPauseFrame + 10,
                                     frames.begin() + kSwitchFrame);
    const std::vector<double> sliding(frames.begin() + 1, frames.begin() + kSlideInFrames);
    std::printf(
        "%-12s start-up to first frame %7.1f ms | sliding in p50 %5.2f ms | "
        "board at rest p50 %5.2f ms p95 %5.2f ms (budget 33.3 ms)\n",
        software ? "software" : "accelerated", startup, Percentile(sliding, 0.5),
        Percentile(played, 0.5), Percentile(played, 0.95));
    std::printf(
        "%-12s pause menu: panel drawn %zu frame(s) after the key's | frame of the key %5.2f ms, "
        "next %5.2f ms, opening max %5.2f ms | open p50 %5.2f ms p95 %5.2f ms\n",
        "", shownAt - (kPauseFrame + 1), frames[kPauseFrame], frames[kPauseFrame + 1],
        *std::max_element(frames.begin() + kPauseFrame, frames.begin() + kPauseFrame + 10),
        Percentile(paused, 0.5), Percentile(paused, 0.95));
    std::printf(
        "%-12s scene switch: frame that ends with it %5.2f ms, the new scene's first %5.2f "
        "ms\n",
        "", frames[kSwitchFrame], frames[kSwitchFrame + 1]);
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
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Measure(true);
    Measure(false);
    MeasureMapScroll(true);
    MeasureMapScroll(false);
    if (!std::getenv("LANTARO_BENCH_SCREENSHOT")) {
        std::filesystem::remove(std::filesystem::temp_directory_path() / "lantaro_bench.png");
    }
}
