#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "art/Palette.h"
#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/GameStart.h"
#include "sim/ScriptedPlayer.h"
#include "sim/ScriptedTaps.h"
#include "sim/SimMove.h"
#include "support/TempFolder.h"

namespace lantaro {
namespace {

struct Rgb {
    int r, g, b;
    int sum() const { return r + g + b; }
};

// A level played headless exactly as the window plays it, frame for frame with the same seed:
// where its squares land on a 540 x 960 screen and which piece stands on each.
struct BoardView {
    struct Cell {
        Vec2 centre;
        int color = -1;  // -1: no plain piece
    };
    std::vector<Cell> cells;
    Vec2 hole;
    int movesMade = 0;
};

BoardView PlayHeadless(int level, const std::string& moves, int frames) {
    World world(WorldOptions{.seed = 0, .dataRoot = LANTARO_DATA});
    world.screen() = {.width = 540, .height = 960};
    std::string error;
    // As the window does: the player and its tap on the start popup's Play made first.
    GameObject& player = world.scene().CreateObject("ScriptedPlayer");
    player.DontDestroyOnLoad();
    player.AddComponent<ScriptedPlayer>(ParseMoves(moves, error).value());
    GameObject& taps = world.scene().CreateObject("ScriptedTaps");
    taps.DontDestroyOnLoad();
    taps.AddComponent<ScriptedTaps>(std::vector<std::string>{"Play"});
    LevelManager& lm = *StartGame(world, level);
    HeadlessRunner(world).RunFrames(frames);
    BoardView view;
    auto centre = [&](const Square& s) {
        return world.camera().WorldToScreen(s.transform().position().xy());
    };
    for (int row = 0; row < lm.maxRows; ++row) {
        for (int col = 0; col < lm.maxCols; ++col) {
            const Square* square = lm.GetSquare(col, row);
            const Item* piece = square->item.get();
            const bool plain = piece && piece->currentType == ItemsTypes::NONE;
            view.cells.push_back({.centre = centre(*square), .color = plain ? piece->color : -1});
        }
    }
    view.hole = centre(*lm.GetSquare(0, 0));
    view.movesMade = lm.moveID;
    return view;
}

// The piece colour of the palette nearest to a pixel.
int NearestPieceColour(int r, int g, int b) {
    int best = -1;
    double bestDistance = 1e9;
    for (std::size_t i = 0; i < art::palette::kPieces.size(); ++i) {
        const art::Rgb& c = art::palette::kPieces[i];
        const double dr = c.r * 255 - r, dg = c.g * 255 - g, db = c.b * 255 - b;
        const double distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

class ScreenshotTest : public ::testing::Test {
  protected:
    // One file per test and process: the runner runs these in parallel, and other checkouts'
    // runs on the same machine write to the same temporary folder.
    std::filesystem::path png =
        std::filesystem::temp_directory_path() /
        ("lantaro_shot_" + std::to_string(getpid()) + "_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
    test::TempFolder save;  // the player's own save stays untouched
    cairo_surface_t* image = nullptr;

    void TearDown() override {
        if (image) {
            cairo_surface_destroy(image);
        }
        std::filesystem::remove(png);
    }

    Rgb Pixel(Vec2 at) const {
        const auto* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        const auto* p = reinterpret_cast<const std::uint32_t*>(
            data + static_cast<int>(at.y) * stride + static_cast<int>(at.x) * 4);
        return {static_cast<int>((*p >> 16) & 0xFF), static_cast<int>((*p >> 8) & 0xFF),
                static_cast<int>(*p & 0xFF)};
    }
    // Runs the real binary offscreen and reads its picture. Leak checks are off for it alone:
    // the GL drivers SDL loads and unloads at run time leave allocations no suppression names.
    void Screenshot(int level, const std::string& moves, int frames) {
        const std::string command =
            "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 '" LANTARO_BINARY "' --level " +
            std::to_string(level) + " --mute --window 540x960 --data '" LANTARO_DATA "' --save '" +
            save.path().string() + "' --screenshot '" + png.string() + "' --frames " +
            std::to_string(frames) + " --taps Play" +
            (moves.empty() ? std::string() : " --moves '" + moves + "'");
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        image = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
        ASSERT_EQ(cairo_image_surface_get_width(image), 540);
        ASSERT_EQ(cairo_image_surface_get_height(image), 960);
    }

    // Every plain piece shows its colour at its square's centre.
    void ExpectPiecesAsOnTheBoard(const BoardView& view) {
        int checked = 0;
        for (const BoardView::Cell& cell : view.cells) {
            if (cell.color < 0) {
                continue;
            }
            const Rgb p = Pixel(cell.centre);
            EXPECT_EQ(NearestPieceColour(p.r, p.g, p.b), cell.color)
                << "at " << cell.centre.x << "," << cell.centre.y;
            ++checked;
        }
        EXPECT_GT(checked, 60);
    }
};

TEST_F(ScreenshotTest, TheWindowDrawsTheBoardWhereTheBoardIs) {
    Screenshot(2, "", 60);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 960; y += 7) {
        for (int x = 0; x < 540; x += 7) {
            const Rgb p = Pixel({static_cast<float>(x), static_cast<float>(y)});
            colours.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
        }
    }
    EXPECT_GT(colours.size(), 50u) << "the picture is nearly blank";
    const BoardView view = PlayHeadless(2, "", 60);
    ExpectPiecesAsOnTheBoard(view);
    const Rgb hole = Pixel(view.hole);
    EXPECT_LT(hole.sum(), 400);
    EXPECT_GT(hole.b, hole.g) << "the hole shows the violet sky";
}

// A swap played through the window's input, its cascade and refill: the picture shows the same
// board as the same game played headless.
TEST_F(ScreenshotTest, AScriptedMovePlaysOutOnScreenAsItDoesHeadless) {
    const std::string move = "4,3,L";
    Screenshot(1, move, 150);
    const BoardView view = PlayHeadless(1, move, 150);
    ASSERT_EQ(view.movesMade, 1) << "the swap must be one the game takes";
    ExpectPiecesAsOnTheBoard(view);
}

}  // namespace
}  // namespace lantaro
