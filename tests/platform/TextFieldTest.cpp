// Text fields: focus, typing, the keys, the back key, masking, the caret and scrolling.
#include <nlohmann/json.hpp>

#include "WidgetFixture.h"
#include "platform/InterfaceReport.h"
#include "platform/StateReport.h"
#include "platform/TextField.h"
#include "platform/TextFocus.h"
#include "platform/TextLabel.h"
#include "platform/TextMeasure.h"

namespace lantaro::test {
namespace {

struct TextFieldTest : WidgetTest {
    // A 400 x 80 box with its label and caret, `inside` canvas units of text room.
    TextField& MakeField(std::string name, Vec2 at, float inside = 360,
                         GameObject* parent = nullptr) {
        GameObject& object = Object(std::move(name), parent, at);
        object.AddComponent<Image>("box", Vec2{400, 80});
        object.AddComponent<Button>();
        GameObject& text = Object("Text", &object, {-inside / 2, 0});
        TextLabel& label = text.AddComponent<TextLabel>();
        GameObject& hint = Object("Placeholder", &object, {-inside / 2, 0});
        hint.AddComponent<TextLabel>("Name");
        GameObject& caret = Object("Caret", &object, {-inside / 2, 0});
        caret.SetActive(false);
        return object.AddComponentWith<TextField>([&](TextField& field) {
            field.width = inside;
            field.label = label.HandleOf(&label);
            field.placeholder = hint.handle();
            field.caret = caret.handle();
        });
    }
    void Type(const std::string& text) {
        world.input().Queue({.phase = Input::Phase::Text, .position = {}, .text = text});
        runner.RunFrames(1);
    }
    void Press(Input::Key key) {
        world.input().Queue({.phase = Input::Phase::Key, .position = {}, .key = key});
        runner.RunFrames(1);
    }
    nlohmann::json Report() { return StateReport::Of(world).Produce()["textFields"]; }
};

TEST_F(TextFieldTest, ATapFocusesAndOnlyTheFocusedFieldHearsTyping) {
    TextField& name = MakeField("Name", {0, 200});
    TextField& other = MakeField("Other", {0, -200});
    runner.RunFrames(1);
    Type("lost");  // nothing has the focus yet
    EXPECT_EQ(name.text(), "");

    Tap({0, 200});
    EXPECT_TRUE(name.focused());
    Type("Zoé");
    EXPECT_EQ(name.text(), "Zoé");
    EXPECT_EQ(other.text(), "");
    EXPECT_FALSE(name.placeholder.get()->activeSelf());
    EXPECT_EQ(name.label.get()->text, "Zoé");

    Tap({0, -200});
    EXPECT_TRUE(other.focused());
    Tap({300, 0});  // outside every field
    EXPECT_EQ(TextFocus::Of(world).focused(), nullptr);
    EXPECT_FALSE(world.input().textArea().has_value());
}

TEST_F(TextFieldTest, TheInputKnowsWhereTheFocusedFieldIs) {
    TextField& name = MakeField("Name", {0, 200});
    runner.RunFrames(1);
    name.Focus();
    runner.RunFrames(1);
    ASSERT_TRUE(world.input().textArea().has_value());
    // The screen is the canvas: the box's top left is the pixel (160, 400).
    EXPECT_EQ(world.input().textArea()->topLeft.x, 160);
    EXPECT_EQ(world.input().textArea()->topLeft.y, 400);
    EXPECT_EQ(world.input().textArea()->size.x, 400);
}

TEST_F(TextFieldTest, TabMovesOnEnterSubmitsAndBackDropsTheFocusBeforeClosingThePopup) {
    Popup& popup = MakePopup("Account");
    TextField& name = MakeField("Name", {0, 200}, 360, &popup.gameObject());
    TextField& password = MakeField("Password", {0, 0}, 360, &popup.gameObject());
    name.next = password.HandleOf(&password);
    int submitted = 0;
    subscriptions.push_back(password.onSubmit.Subscribe([&] { ++submitted; }));
    OpenFully(popup);
    name.Focus();
    Press(Input::Key::Tab);
    EXPECT_TRUE(password.focused());
    Press(Input::Key::Enter);
    EXPECT_EQ(submitted, 1);

    Back();
    EXPECT_EQ(TextFocus::Of(world).focused(), nullptr);
    EXPECT_EQ(popup.state(), Popup::State::Open);
    EXPECT_EQ(game.backKeys, 0);
    Back();
    EXPECT_EQ(popup.state(), Popup::State::Closing);
}

TEST_F(TextFieldTest, APasswordShowsDotsAndIsReportedByItsLengthOnly) {
    TextField& password = MakeField("Password", {0, 0});
    password.masked = true;
    runner.RunFrames(1);
    password.Focus();
    Type("s3cret");
    EXPECT_EQ(password.label.get()->text, "\u2022\u2022\u2022\u2022\u2022\u2022");
    EXPECT_EQ(Report()["fields"]["Password"], (nlohmann::json{{"length", 6}}));
    EXPECT_EQ(Report()["focused"], "Password");

    password.SetRevealed(true);
    EXPECT_EQ(password.label.get()->text, "s3cret");
    // Shown on the screen, still never in a report.
    const std::string everything = StateReport::Of(world).Produce().dump();
    EXPECT_EQ(everything.find("s3cret"), std::string::npos) << everything;
}

TEST_F(TextFieldTest, TheCaretBlinksOnlyWhileFocused) {
    TextField& name = MakeField("Name", {0, 0});
    GameObject& caret = *name.caret.get();
    runner.RunSeconds(2);
    EXPECT_FALSE(caret.activeSelf());

    name.Focus();
    runner.RunFrames(1);
    EXPECT_TRUE(caret.activeSelf());
    runner.RunSeconds(TextField::kBlinkSeconds);
    EXPECT_FALSE(caret.activeSelf());
    Type("a");  // typing lights it again
    EXPECT_TRUE(caret.activeSelf());

    name.Blur();
    runner.RunSeconds(2 * TextField::kBlinkSeconds);
    EXPECT_FALSE(caret.activeSelf());
}

TEST_F(TextFieldTest, ALongTextScrollsToKeepTheCaretInSight) {
    // With the estimate, 10 narrow signs fill 200 units at size 36.
    TextField& name = MakeField("Name", {0, 0}, TextMeasure::Estimate("abcdefghij", 36));
    runner.RunFrames(1);
    name.Focus();
    Type("abcdefghijklmnop");
    EXPECT_EQ(name.label.get()->text, "ghijklmnop");
    EXPECT_FLOAT_EQ(name.CaretOffset(), name.width);

    Press(Input::Key::Home);
    EXPECT_EQ(name.label.get()->text, "abcdefghij");
    EXPECT_FLOAT_EQ(name.CaretOffset(), 0);
    Press(Input::Key::End);
    for (int i = 0; i < 8; ++i) {
        Press(Input::Key::Backspace);
    }
    EXPECT_EQ(name.label.get()->text, "abcdefgh");  // back in the room it left
}

// A tap in the field puts the caret at the nearest place between two whole characters, never
// inside an accent typed apart, a skin-toned emoji or a flag.
TEST_F(TextFieldTest, ATapPutsTheCaretBetweenTheNearestWholeCharacters) {
    const struct {
        const char* text;
        const char* tapAfter;  // the tap lands this far in, then `nudge` ems on
        float nudge;
        const char* before;  // what lies before the caret after the tap
    } kCases[] = {
        {"Zoé", "Zo", 0.2f, "Zo"},
        {"Zoé", "Zo", 0.4f, "Zoé"},
        {"e\u0301te", "e", 0.1f, "e\u0301"},  // nearer the accent's end than the start
        {"e\u0301te", "", 0.2f, ""},
        {"你好世界", "你", 0.4f, "你"},
        {"你好世界", "你", 0.6f, "你好"},
        {"a👍🏽b", "a👍", 0.1f, "a👍🏽"},
        {"a👍🏽b", "a", 0.9f, "a"},
        {"🇫🇷🇨🇦", "🇫", 0.1f, "🇫🇷"},
        {"x👨‍👩‍👧", "x👨‍👩", 0.1f,
         "x👨‍👩‍👧"},  // nearer the joined family's end
        {"x👨‍👩‍👧", "x👨", 0, "x"},
        {"Zoé", "Zoé", 3, "Zoé"},  // past the end
        {"Zoé", "", -0.4f, ""},    // in the box's inside margin, left of the text
    };
    TextField& name = MakeField("Name", {0, 0});
    runner.RunFrames(1);
    const float left = -name.width / 2;  // the box's inside left edge on the canvas
    for (const auto& c : kCases) {
        name.SetText(c.text);
        name.Blur();
        runner.RunFrames(1);
        const float x = TextMeasure::Estimate(c.tapAfter, name.fontSize) + c.nudge * name.fontSize;
        Tap({left + x, 0});
        ASSERT_TRUE(name.focused()) << c.text;
        EXPECT_FLOAT_EQ(name.CaretOffset(), TextMeasure::Estimate(c.before, name.fontSize))
            << c.text << " tapped after \"" << c.tapAfter << "\" + " << c.nudge << " em";
        Type("|");  // typed where the caret stands
        EXPECT_EQ(name.text(), std::string(c.before) + "|" +
                                   std::string(c.text).substr(std::string(c.before).size()))
            << c.text;
    }
}

// A script's press focuses the field without moving the caret: it has no place on the screen.
TEST_F(TextFieldTest, APressWithoutThePointerLeavesTheCaretAtTheEnd) {
    TextField& name = MakeField("Name", {0, 0});
    runner.RunFrames(1);
    name.SetText("Zoé");
    ASSERT_TRUE(name.gameObject().GetComponent<Button>()->Press());
    runner.RunFrames(1);
    EXPECT_TRUE(name.focused());
    Type("!");
    EXPECT_EQ(name.text(), "Zoé!");
}

}  // namespace
}  // namespace lantaro::test
