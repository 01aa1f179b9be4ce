/*
 * Builds small scenes and checks the list BuildDrawList makes from them: which components give an
 * item, in what order, and with what transform, colour, text and clip. Each test arranges its
 * scene first and reads the list afterwards. The list is a snapshot, so a test that changes a
 * renderer builds a new one to see the effect.
 */
#include "platform/DrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ScrollView.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace lantaro {
namespace {

class DrawListTest : public ::testing::Test {
  protected:
    World world;

    // Uses one name for both the object and its sprite, so a name in the draw list tells which
    // call made it. The returned reference lets a test change the renderer before the list is
    // built.
    SpriteRenderer& Sprite(const std::string& name, std::string layer, int order, float z,
                           GameObject* parent = nullptr) {
        GameObject& object = world.scene().CreateObject(name, parent);
        object.transform().localPosition = {0, 0, z};
        auto& sprite = object.AddComponent<SpriteRenderer>(name, order);
        sprite.sortingLayerName = std::move(layer);
        return sprite;
    }

    // Reduces the list to sprite names in drawing order, which is all the tests of order and
    // omission need.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const DrawItem& item : BuildDrawList(world.scene())) {
            names.push_back(item.sprite);
        }
        return names;
    }
};

// The layer outranks the order: ui_back has order -5 but follows front at order 3, because UI
// comes after Default. The order outranks depth: front lies at z 5 and is still drawn after near
// at z -1. Within one order the larger z goes first, so nearer sprites cover farther ones, and the
// two ties keep their order of creation. A layer name that is not known does not drop its sprite.
TEST_F(DrawListTest, SortsByLayerThenOrderThenDepthThenCreation) {
    // Created in an order that no single key would sort correctly.
    Sprite("ui_back", "UI", -5, 0);
    Sprite("near", "Default", 0, -1);
    Sprite("first_tie", "Default", 0, 0);
    Sprite("far", "Default", 0, 2);
    Sprite("front", "Default", 3, 5);
    Sprite("second_tie", "Default", 0, 0);
    Sprite("unknown_layer", "Overlay", -1, 0);
    Sprite("ui_front", "UI", 2, 0);

    const std::vector<std::string> expected{"unknown_layer", "far",   "first_tie", "second_tie",
                                            "near",          "front", "ui_back",   "ui_front"};
    EXPECT_EQ(Names(), expected);
}

// Each sprite but the first is ruled out by a different cause: its visible flag, a disabled
// component, an inactive object, an inactive parent, an empty sprite name or destruction. A cause
// that stopped working would add its own name to the result and so show which one it was.
TEST_F(DrawListTest, SkipsWhatCannotBeSeen) {
    Sprite("shown", "Default", 0, 0);
    Sprite("hidden", "Default", 0, 0).visible = false;
    Sprite("disabled", "Default", 0, 0).SetEnabled(false);
    Sprite("inactive", "Default", 0, 0).gameObject().SetActive(false);
    GameObject& parent = world.scene().CreateObject("parent");
    Sprite("under_inactive", "Default", 0, 0, &parent);
    // The child itself stays active, so it can only be left out if the state of its parents is
    // looked at too.
    parent.SetActive(false);
    Sprite("nameless", "Default", 0, 0).sprite.clear();
    world.scene().DestroyImmediate(Sprite("destroyed", "Default", 0, 0).gameObject());

    EXPECT_EQ(Names(), std::vector<std::string>{"shown"});
}

// The child sits at its parent's origin, so its world position is the parent's, untouched by
// rotation or scale. The rotations add up, 30 + 15 = 45, and the parent's scale of 2 carries over
// to the child.
TEST_F(DrawListTest, CarriesTheWorldTransformAndColour) {
    GameObject& parent = world.scene().CreateObject("parent");
    parent.transform().localPosition = {1, 2, 0};
    parent.transform().localScale = {2, 2, 1};
    parent.transform().localRotation = 30;
    SpriteRenderer& child = Sprite("child", "Default", 0, 0, &parent);
    child.transform().localRotation = 15;
    child.color = {.r = 1, .g = 0.5f, .b = 0.25f, .a = 0.75f};

    const auto list = BuildDrawList(world.scene());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].position, (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(list[0].rotation, 45);
    EXPECT_FLOAT_EQ(list[0].scale.x, 2);
    EXPECT_EQ(list[0].color, child.color);
}

// An image or label left on its default sorting layer is a canvas item and comes after the sprites
// of the world. The four items come from six objects: an empty text and an image filled to 0 give
// none.
TEST_F(DrawListTest, ImagesAndTextsJoinTheSpritesAndKnowTheirSpace) {
    Sprite("board", "Default", 0, 0);
    GameObject& bar = world.scene().CreateObject("bar");
    auto& fill = bar.AddComponent<Image>("bar_fill", Vec2{300, 30});
    fill.fillAmount = 1.5f;  // shown whole, never more
    GameObject& score = world.scene().CreateObject("score");
    auto& label = score.AddComponent<TextLabel>("120");
    label.outlineColor = {0, 0, 0, 1};
    GameObject& popup = world.scene().CreateObject("popup");
    auto& floating = popup.AddComponent<TextLabel>("60");
    // Naming the sprites' layer puts this label among them, and its order of 10 places it after
    // the board at 0.
    floating.sortingLayerName = "Default";
    floating.sortingOrder = 10;
    world.scene().CreateObject("empty").AddComponent<TextLabel>("");
    world.scene().CreateObject("drained").AddComponent<Image>("bar_fill", Vec2{1, 1}).fillAmount =
        0;

    const auto list = BuildDrawList(world.scene());
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].kind, DrawKind::Sprite);
    EXPECT_FALSE(list[0].onCanvas);
    EXPECT_EQ(list[1].kind, DrawKind::Text);  // the floating label stays in the world
    EXPECT_FALSE(list[1].onCanvas);
    EXPECT_EQ(list[1].text, "60");
    EXPECT_EQ(list[2].kind, DrawKind::Image);
    EXPECT_TRUE(list[2].onCanvas);
    EXPECT_FLOAT_EQ(list[2].fill, 1);
    EXPECT_EQ(list[2].size, (Vec2{300, 30}));
    EXPECT_EQ(list[3].kind, DrawKind::Text);
    EXPECT_TRUE(list[3].onCanvas);
    EXPECT_EQ(list[3].outline, label.outlineColor);
    EXPECT_FLOAT_EQ(list[3].fontSize, label.fontSize);
}

// A canvas item's look depends on more than its own component: the group above it lowers its
// alpha, a button that cannot be used darkens it, and a scroll view above it clips it.
TEST_F(DrawListTest, CanvasItemsTakeTheLookOfTheirGroupButtonAndScrollView) {
    Scene& scene = world.scene();
    GameObject& popup = scene.CreateObject("popup");
    popup.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& unusable = scene.CreateObject("BuyLife", &popup);
    unusable.AddComponent<Image>("button", Vec2{200, 100});
    unusable.AddComponent<Button>().interactable = false;
    GameObject& list = scene.CreateObject("Credits");
    list.transform().localPosition = {0, 100};
    list.AddComponent<Image>("frame", Vec2{600, 400}).color = {1, 1, 1, 1};
    // The clip is the viewport centred on the object: at (0, 100) with size 600 by 400 it runs
    // from (0 - 300, 100 - 200) = (-300, -100) to (0 + 300, 100 + 200) = (300, 300).
    list.AddComponent<ScrollView>().viewportSize = {600, 400};
    GameObject& line = scene.CreateObject("Line", &list);
    auto& label = line.AddComponent<TextLabel>("Music and sound: the game itself");
    label.alignment = TextAlignment::Left;
    label.wrapWidth = 500;
    // A group at alpha 0 leaves nothing to see, so the image added to it below must give no item
    // at all.
    scene.CreateObject("hidden", &popup).AddComponent<CanvasGroup>().alpha = 0;
    scene.Find("popup/hidden")->AddComponent<Image>("button", Vec2{1, 1});

    const auto items = BuildDrawList(scene);
    // The three items are the button's picture, the viewport's frame and the line of text, in that
    // order.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    EXPECT_LT(items[0].color.r, 0.6f);  // dimmed: it cannot be used
    EXPECT_FALSE(items[0].clipped);
    EXPECT_FALSE(items[1].clipped);  // the viewport's own frame is not clipped by it
    EXPECT_TRUE(items[2].clipped);
    EXPECT_EQ(items[2].clipMin, (Vec2{-300, -100}));
    EXPECT_EQ(items[2].clipMax, (Vec2{300, 300}));
    EXPECT_EQ(items[2].align, TextAlignment::Left);
    EXPECT_FLOAT_EQ(items[2].wrapWidth, 500);
}

// A picture masked by several boxes is drawn once per box, each within its own clip too;
// a box the clip leaves nothing of draws nothing, and the sort keeps the copies in place.
TEST_F(DrawListTest, APictureWithClipBoxesIsDrawnOncePerBoxWithinItsClip) {
    SpriteRenderer& beam = Sprite("beam", "Default", 7, 0);
    Sprite("over", "Default", 8, 0);
    beam.clipped = true;
    beam.clipMin = {-4, -4};
    beam.clipMax = {4, 4};
    // Cut to the clip of -4 to 4, the first box loses its left part, from -6 to -4, and the second
    // its top, from 9 to 4. The third starts at x 5, beyond the clip's right edge, so nothing of
    // it is left.
    beam.clipBoxes = {{.min = {-6, -4}, .max = {-1, 2}},
                      {.min = {-1, -4}, .max = {1, 9}},
                      {.min = {5, -4}, .max = {7, 4}}};
    const std::vector<DrawItem> items = BuildDrawList(world.scene());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].sprite, "beam");
    EXPECT_TRUE(items[0].clipped);
    EXPECT_EQ(items[0].clipMin, (Vec2{-4, -4}));
    EXPECT_EQ(items[0].clipMax, (Vec2{-1, 2}));
    EXPECT_EQ(items[1].sprite, "beam");
    EXPECT_EQ(items[1].clipMin, (Vec2{-1, -4}));
    EXPECT_EQ(items[1].clipMax, (Vec2{1, 4}));
    // One order above the beam, this sprite must follow both copies, which shows that they stay
    // together in the sort.
    EXPECT_EQ(items[2].sprite, "over");

    beam.clipped = false;  // the boxes alone
    const std::vector<DrawItem> unclipped = BuildDrawList(world.scene());
    // With no clip to cut them, all three boxes give a copy, and "over" makes the fourth item. The
    // second box keeps its full height up to 9.
    ASSERT_EQ(unclipped.size(), 4u);
    EXPECT_EQ(unclipped[1].clipMax, (Vec2{1, 9}));
    EXPECT_EQ(unclipped[2].clipMin, (Vec2{5, -4}));
}

}  // namespace
}  // namespace lantaro
