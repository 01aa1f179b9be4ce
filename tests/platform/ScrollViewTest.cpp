// Scroll views: dragging, coasting, their ends, and the buttons on them.
#include "WidgetFixture.h"
#include "platform/ScrollView.h"

namespace lantaro::test {
namespace {

struct ScrollTest : WidgetTest {
    // A 600 x 800 viewport at the canvas centre onto content 2,000 high.
    ScrollView& view = MakeView();
    GameObject& content = *view.content.get();

    ScrollView& MakeView() {
        GameObject& object = Object("Credits");
        GameObject& inside = Object("Content", &object);
        ScrollView& made = object.AddComponent<ScrollView>();
        made.content = inside.handle();
        made.viewportSize = {600, 800};
        made.contentSize = {600, 2000};
        made.SetVerticalNormalizedPosition(1);
        return made;
    }
    float Y() const { return content.transform().localPosition.y; }
};

TEST_F(ScrollTest, TheContentFollowsTheDragWithinItsEnds) {
    EXPECT_EQ(Y(), 400);  // top edge at the viewport's top
    Gesture({{0, -300}, {0, -200}, {0, -100}, {0, 0}});
    runner.RunSeconds(3);  // let it come to rest
    EXPECT_GT(Y(), 700);
    EXPECT_LE(Y(), 400 + 1200);
    EXPECT_EQ(game.presses, 0);

    view.SetVerticalNormalizedPosition(1);
    Gesture({{0, 0}, {0, -300}});  // down past the top end
    EXPECT_EQ(Y(), 400);
    view.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Y(), 1600);
    Gesture({{0, -300}, {0, 0}, {0, 300}});  // up past the bottom end
    runner.RunSeconds(3);
    EXPECT_EQ(Y(), 1600);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0);
}

TEST_F(ScrollTest, AFlungListCoastsSlowerAndSlowerUntilItRests) {
    view.SetVerticalNormalizedPosition(1);
    Gesture({{0, -300}, {0, -240}, {0, -180}});
    const float released = Y();
    ASSERT_GT(view.velocity().y, 0);
    std::vector<float> steps;
    float last = released;
    for (int i = 0; i < 4; ++i) {
        runner.RunFrames(1);
        steps.push_back(Y() - last);
        last = Y();
    }
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0);
        EXPECT_LT(steps[i], steps[i - 1]);
    }
    runner.RunSeconds(10);
    EXPECT_EQ(view.velocity().y, 0);
    const float rest = Y();
    runner.RunSeconds(1);
    EXPECT_EQ(Y(), rest);
    EXPECT_LT(Y(), 1600);
}

TEST_F(ScrollTest, ContentThatFitsDoesNotMove) {
    view.contentSize = {600, 500};
    view.SetVerticalNormalizedPosition(0.3f);
    EXPECT_EQ(Y(), 400);
    Gesture({{0, 0}, {0, 200}, {0, 300}});
    runner.RunSeconds(2);
    EXPECT_EQ(Y(), 400);
    EXPECT_EQ(view.verticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, AButtonOnTheContentClicksOnATapAndNotWhenTheListIsDragged) {
    int clicks = 0;
    Button& button = MakeButton("Rate", &content, {0, -500}, clicks);  // at canvas y -100
    Tap({0, -100});
    EXPECT_EQ(clicks, 1);
    Gesture({{0, -100}, {0, -95}, {0, -60}, {0, -100}});  // back onto it, but it scrolled
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.held());
}

TEST_F(ScrollTest, ASidewaysViewMovesItsContentAcrossOnly) {
    view.vertical = false;
    view.horizontal = true;
    view.contentSize = {1800, 800};
    view.inertia = false;  // so it stops where the pointer left it
    view.SetHorizontalNormalizedPosition(0);
    EXPECT_EQ(content.transform().localPosition.x, -300);  // left edge at the viewport's
    Gesture({{200, 0}, {100, 100}, {0, 200}});
    EXPECT_EQ(content.transform().localPosition.x, -500);
    EXPECT_EQ(Y(), 400);
    EXPECT_NEAR(view.horizontalNormalizedPosition(), 200.0f / 1200, 1e-5f);
    view.SetHorizontalNormalizedPosition(2);
    EXPECT_EQ(content.transform().localPosition.x, -1500);
}

TEST_F(ScrollTest, AButtonScrolledOutOfSightCannotBeTapped) {
    int clicks = 0;
    MakeButton("Rate", &content, {0, -1000}, clicks);  // at canvas y -600, below the viewport
    Tap({0, -600});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(game.presses, 1);                // the press was the game's
    view.SetVerticalNormalizedPosition(0.5f);  // content up by 600: the button comes into sight
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace lantaro::test
