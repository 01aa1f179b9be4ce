#include "platform/ScreenCover.h"

#include <gtest/gtest.h>

#include "platform/CanvasFit.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"

namespace lantaro {
namespace {

// A dimmer of the canvas's reference size left bands of the board undimmed beside a popup in a
// landscape window, and above and below it on a tall phone; it covers every screen, also after
// the window turns.
TEST(ScreenCover, APictureCoversTheWholeScreenOfAnyShape) {
    World world;
    GameObject& dimmer = world.scene().CreateObject("Dimmer");
    Image& picture = dimmer.AddComponent<Image>("dimmer", CanvasFit::kReference);
    dimmer.AddComponent<ScreenCover>();
    HeadlessRunner runner(world);
    for (const Screen screen : {Screen{1280, 800}, Screen{540, 1170}, Screen{540, 960},
                                Screen{2560, 1080}, Screen{360, 640}}) {
        world.screen() = screen;
        runner.RunFrames(1);
        const CanvasFit fit(screen);
        const Vec2 low = fit.ToPixel({-picture.size.x / 2, picture.size.y / 2});
        const Vec2 high = fit.ToPixel({picture.size.x / 2, -picture.size.y / 2});
        EXPECT_LE(low.x, 0.5f) << screen.width << "x" << screen.height;
        EXPECT_LE(low.y, 0.5f) << screen.width << "x" << screen.height;
        EXPECT_GE(high.x, static_cast<float>(screen.width) - 0.5f);
        EXPECT_GE(high.y, static_cast<float>(screen.height) - 0.5f);
        // Never below the reference it was made at.
        EXPECT_GE(picture.size.x, CanvasFit::kReference.x);
        EXPECT_GE(picture.size.y, CanvasFit::kReference.y);
    }
}

}  // namespace
}  // namespace lantaro
