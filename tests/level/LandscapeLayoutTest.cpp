/*
 * Checks how the level screen lays itself out on wide screens. The first test works on numbers
 * alone: it asks FitLandscape for a fit at several screen sizes and converts the board's half
 * width into canvas units to see that the side columns clear it. The second plays on a live board:
 * it changes the screen size, lets frames pass, and compares the panel, bar and camera with their
 * portrait state.
 */
#include <gtest/gtest.h>

#include "level/LandscapeFit.h"
#include "match/BoardActions.h"
#include "platform/CanvasFit.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace lantaro::test {
namespace {

TEST(LandscapeFit, PutsPanelAndBarBesideAFullHeightBoardOnlyWhenTheyFit) {
    struct Case {
        Screen screen;
        bool beside;
    };
    const Case cases[] = {
        {{540, 960}, false},  {{1080, 1920}, false}, {{768, 1024}, false},  // portrait
        {{1280, 800}, true},  {{1920, 1080}, true},  {{1024, 768}, true},
        {{1000, 960}, false},  // nearly square: no room beside the board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        const auto fit = FitLandscape(c.screen);
        // A wrong answer ends the test here, so past this line an absent fit means an expected
        // one, with no columns to measure.
        ASSERT_EQ(fit.has_value(), c.beside);
        if (!fit) {
            continue;
        }
        // Each column stays on the screen and clear of the board.
        const float canvasScale = CanvasFit(c.screen).pixelsPerUnit();
        const float halfWidth = static_cast<float>(c.screen.width) / 2 / canvasScale;
        // Half the board's 7.7 world units times the pixels per world unit (screen height over
        // twice the camera's half height) gives pixels. Dividing by the canvas scale turns them
        // into canvas units, the same as halfWidth and sideX.
        const float boardHalf =
            7.7f / 2 * (static_cast<float>(c.screen.height) / (2 * fit->cameraHalfHeight)) /
            canvasScale;
        for (const auto& [width, scale] :
             {std::pair{kPanelWidth, fit->panelScale}, std::pair{kBoostBarWidth, fit->barScale}}) {
            EXPECT_LE(fit->sideX + width * scale / 2, halfWidth);
            EXPECT_GE(fit->sideX - width * scale / 2, boardHalf);
            EXPECT_GE(scale, 0.5f);
            EXPECT_LE(scale, 1.0f);
        }
    }
}

TEST(LandscapeLayout, TurnsPanelAndBarIntoColumnsBesideTheBoardAndBack) {
    // Dragging the 1 at (0, 0) right makes the row 1 1 1.
    TestBoard board("1 0 1 1\n2 3 2 3\n", LevelText());
    World& world = board.world();
    GameObject& canvas = *board.lm().levelCanvas;
    GameObject& panel = *canvas.Find("TopPanel");
    GameObject& bar = *canvas.Find("BoostBar");
    // Taken before the screen changes, because the return to portrait is compared with these exact
    // values.
    const Vec3 panelAt = panel.transform().localPosition;
    const float portraitSize = world.camera().orthographicSize;
    const auto column = [&](const char* name) {
        return canvas.Find(std::string("TopPanel/") + name)->transform().position();
    };

    world.screen() = {1280, 800};
    board.runner().RunFrames(2);
    EXPECT_LT(panel.transform().position().x, 0);
    EXPECT_GT(bar.transform().position().x, 0);
    EXPECT_EQ(panel.GetComponent<Image>()->sprite, "hud_panel_tall");
    EXPECT_GT(column("Moves").y, column("Score").y);
    EXPECT_GT(column("Score").y, column("Goal").y);
    EXPECT_FLOAT_EQ(column("Moves").x, column("Goal").x);
    EXPECT_LT(world.camera().orthographicSize, portraitSize);  // the board fills the height
    // The pieces still answer the pointer through the new camera.
    Item* dragged = board.At(0, 0);
    Drag(board, 0, 0, 0.6f, 0);
    board.runner().RunSeconds(0.25);
    // The piece itself is compared, not its colour, since other pieces in the row are 1s too.
    EXPECT_EQ(board.At(1, 0), dragged);

    world.screen() = {540, 960};
    board.runner().RunFrames(2);
    EXPECT_EQ(panel.transform().localPosition, panelAt);
    EXPECT_EQ(panel.GetComponent<Image>()->sprite, "hud_panel");
    EXPECT_FLOAT_EQ(column("Moves").y, column("Goal").y);
    EXPECT_LT(column("Moves").x, column("Goal").x);
    EXPECT_EQ(world.camera().orthographicSize, portraitSize);
}

}  // namespace
}  // namespace lantaro::test
