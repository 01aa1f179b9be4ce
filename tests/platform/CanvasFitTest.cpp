/*
 * Checks the conversion between canvas units and screen pixels in both directions, then uses it to
 * ask whether a pixel lies over an interface image. Canvas points are measured from the centre
 * with y upwards, pixels from the top left with y downwards. The pointer test places its images in
 * canvas units and converts its probe points with ToPixel, because the query takes pixels.
 */
#include "platform/CanvasFit.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/InterfaceHit.h"
#include "platform/World.h"

namespace lantaro {
namespace {

struct MappingCase {
    const char* name;
    Screen screen;
    float pixelsPerUnit;
    Vec2 canvas;
    Vec2 pixel;
};

// Portrait screens fit by width or height; landscape ones are letterboxed left and right.
TEST(CanvasFitTest, MapsCanvasPointsToPixels) {
    // The scale is the smaller of width / 720 and height / 1280, and the canvas is centred in what
    // remains. For 1080 x 2340 that is 1.5, so canvas y 640 lands at 1170 - 640 * 1.5 = 210. For
    // 1280 x 720 it is 0.5625, so the left edge lands at 640 - 360 * 0.5625 = 437.5.
    const MappingCase cases[] = {
        {"reference size", {.width = 720, .height = 1280}, 1.0f, {0, 0}, {360, 640}},
        {"phone top left", {.width = 540, .height = 960}, 0.75f, {-360, 640}, {0, 0}},
        {"phone bottom right", {.width = 540, .height = 960}, 0.75f, {360, -640}, {540, 960}},
        {"taller phone fits the width",
         {.width = 1080, .height = 2340},
         1.5f,
         {0, 640},
         {540, 210}},
        {"landscape top left", {.width = 1280, .height = 720}, 0.5625f, {-360, 640}, {437.5f, 0}},
        {"landscape right edge", {.width = 1280, .height = 720}, 0.5625f, {360, 0}, {842.5f, 360}},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CanvasFit fit(c.screen);
        EXPECT_FLOAT_EQ(fit.pixelsPerUnit(), c.pixelsPerUnit);
        const Vec2 pixel = fit.ToPixel(c.canvas);
        EXPECT_FLOAT_EQ(pixel.x, c.pixel.x);
        EXPECT_FLOAT_EQ(pixel.y, c.pixel.y);
        const Vec2 back = fit.ToCanvas(c.pixel);
        EXPECT_NEAR(back.x, c.canvas.x, 1e-3);
        EXPECT_NEAR(back.y, c.canvas.y, 1e-3);
    }
}

TEST(CanvasFitTest, PointerOverInterfaceFindsImagesThatCatchThePointer) {
    World world;
    const Screen screen{.width = 540, .height = 960};
    GameObject& panel = world.scene().CreateObject("Panel");
    panel.transform().localPosition = {0, 500, 0};  // canvas units: near the top
    panel.AddComponent<Image>("hud_panel", Vec2{700, 200});
    GameObject& glow = world.scene().CreateObject("Glow");
    glow.transform().localPosition = {0, -500, 0};
    glow.AddComponent<Image>("glow", Vec2{700, 200}).raycastTarget = false;

    const CanvasFit fit(screen);
    // Just inside the panel's corner: it reaches 350 to the side and from 400 to 600 in height.
    EXPECT_TRUE(PointerOverInterface(world.scene(), screen, fit.ToPixel({340, 590})));
    EXPECT_FALSE(PointerOverInterface(world.scene(), screen, fit.ToPixel({0, 0})));
    // This is the centre of the glow, which is drawn but does not catch the pointer.
    EXPECT_FALSE(PointerOverInterface(world.scene(), screen, fit.ToPixel({0, -500})));
    panel.SetActive(false);
    EXPECT_FALSE(PointerOverInterface(world.scene(), screen, fit.ToPixel({0, 500})));
}

}  // namespace
}  // namespace lantaro
