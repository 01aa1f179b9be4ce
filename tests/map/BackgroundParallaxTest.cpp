/*
 * Drives the parallax component through a headless world with a hand-fed gyroscope, first marked
 * absent and then present. The rotation rate and the device flags belong to the world, so both
 * objects see the same gyroscope and the order of the two halves matters.
 */
#include <gtest/gtest.h>

#include "map/BackgroundParallax.h"
#include "platform/GameObject.h"
#include "platform/Gyroscope.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"

namespace lantaro {
namespace {

TEST(BackgroundParallaxTest, TheTiltAddsUpToTenDegreesEachWayAndStaysStillWithoutAGyroscope) {
    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    HeadlessRunner run{world};
    GameObject& still = world.scene().CreateObject("Still");
    still.transform().localPosition = {0, 12, 0};
    still.AddComponent<BackgroundParallax>();
    Gyroscope::Of(world).rotationRateUnbiased = {5, 5, 5};  // a desktop reports nothing...
    run.RunFrames(3);
    EXPECT_EQ(still.transform().localPosition, (Vec3{0, 12, 0}));  // ...so nothing moves
    EXPECT_FALSE(Gyroscope::Of(world).enabled);

    Gyroscope::Of(world).present = true;
    GameObject& tilted = world.scene().CreateObject("Tilted");
    tilted.transform().localPosition = {0, 12, 0};
    auto& parallax = tilted.AddComponent<BackgroundParallax>();
    Gyroscope::Of(world).rotationRateUnbiased = {10, -20, 7};
    run.RunFrames(1);
    EXPECT_TRUE(Gyroscope::Of(world).enabled);
    // One frame at this rate tilts x by -2 and y by 7, while z stays 0. Twenty more frames would
    // pass ten degrees on both axes, so the later checks see the limits.
    EXPECT_FLOAT_EQ(parallax.EulerGyroRotation.x, -2);
    EXPECT_FLOAT_EQ(parallax.EulerGyroRotation.y, 7);
    EXPECT_FLOAT_EQ(parallax.EulerGyroRotation.z, 0);
    run.RunFrames(20);
    EXPECT_FLOAT_EQ(parallax.EulerGyroRotation.x, -10);
    EXPECT_FLOAT_EQ(parallax.EulerGyroRotation.y, 10);
    // Ten degrees of tilt shifts the object by 0.2 units, added to its starting place: 0 becomes
    // 0.2 and 12 becomes 12.2.
    EXPECT_NEAR(tilted.transform().localPosition.x, 0.2f, 1e-5);
    EXPECT_NEAR(tilted.transform().localPosition.y, 12.2f, 1e-5);
}

}  // namespace
}  // namespace lantaro
