/*
 * Runs short play scripts against a small screen and checks the exit code, the error text and the
 * JSON dumps. RunScript parses the script, gives StartScreen to ScriptRun as its start function
 * and turns each line of output into one dump. StartScreen builds the buttons and publishes the
 * start count and the clock as report values, so a dump shows both what the taps did and what
 * outlived a quit, kill or restart.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <variant>

#include "CommandRun.h"
#include "app/ScriptRun.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/StateReport.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace lantaro::test {
namespace {

// Counts the presses of the button on its object on a label.
class PressCounter : public Component {
  public:
    explicit PressCounter(Handle<TextLabel> label) : label_(label) {}

  protected:
    // The label's text is itself the counter, so it must hold a number from the start, as
    // std::stoi throws otherwise. The Button is looked up here and used unchecked, which is why
    // StartScreen adds it before this component.
    void OnEnable() override {
        pressed_ = gameObject().GetComponent<Button>()->onClick.Subscribe(
            [this] { label_->text = std::to_string(std::stoi(label_->text) + 1); });
    }

  private:
    Handle<TextLabel> label_;
    Subscription pressed_;
};

// A small screen instead of the game: a "BuyLife" button under "Image/Buttons" and a "Close"
// button that count their presses on a label, a locked "Close" under "Locked" and a hidden
// "Hidden". Each start counts itself in the secure store, without saving.
bool StartScreen(World& world) {
    world.scenes().Register("screen", [](World& w) {
        Scene& scene = w.scene();
        GameObject& image = scene.CreateObject("Image");
        GameObject& buttons = scene.CreateObject("Buttons", &image);
        auto& presses = scene.CreateObject("Presses", &image).AddComponent<TextLabel>("0");
        // Both buttons get this same handle, so their presses add up in one number.
        const Handle<TextLabel> label = presses.HandleOf(&presses);
        for (const char* name : {"BuyLife", "Close"}) {
            GameObject& button = scene.CreateObject(name, &buttons);
            button.AddComponent<Button>();
            button.AddComponent<PressCounter>(label);
        }
        // A second object named "Close", reached by the path "Locked/Close", whose button exists
        // but takes no presses.
        scene.CreateObject("Close", &scene.CreateObject("Locked"))
            .AddComponent<Button>()
            .interactable = false;
        GameObject& hidden = scene.CreateObject("Hidden");
        hidden.AddComponent<Button>();
        hidden.SetActive(false);
    });
    // A key not yet stored reads as 0, so the first start counts 1. The new count stays unsaved,
    // which lets a script tell quit from kill.
    PreferencesStore& store = world.secureStore();
    store.SetInt("starts", store.GetInt("starts") + 1);
    // Both values are lambdas that read the store and the clock when called, so they give the
    // state of that moment and not of the start.
    StateReport::Of(world).Set("starts", [&store] { return store.GetInt("starts"); });
    StateReport::Of(world).Set("clock",
                               [&world] { return FormatDeviceTime(world.deviceClock().Now()); });
    return world.scenes().LoadSceneNow("screen");
}

struct Outcome {
    int code;
    std::vector<nlohmann::json> dumps;
    std::string err;
};

Outcome RunScript(const std::string& script) {
    std::ostringstream out;
    std::ostringstream err;
    const auto commands = ParseScript(script);
    ScriptRun run(ScriptSetup{.scriptName = "test.txt",
                              .dataRoot = {},
                              .seed = 1,
                              .level = 1,
                              .clock = ParseDeviceTime("2026-12-24T09:00:00+01:00"),
                              .saveDir = {},
                              .json = false,
                              .start = StartScreen},
                  out, err);
    // std::get throws if ParseScript returned its other alternative, so a mistyped script fails
    // the test before anything runs.
    const int code = run.Run(std::get<std::vector<ScriptCommand>>(commands));
    Outcome outcome{code, {}, err.str()};
    // Each line must be a complete JSON document, or parse throws.
    for (const std::string& line : Lines(out.str())) {
        outcome.dumps.push_back(nlohmann::json::parse(line));
    }
    return outcome;
}

// Three taps reach a button: one by bare name, one by full path and one by a path starting below
// the root. The two tap-if lines find nothing to press and let the script go on, so the label goes
// from 0 to 3.
TEST(ScriptRunTest, TapPressesTheButtonByNameOrChildPath) {
    const Outcome run = RunScript(
        "dump\ntap BuyLife\ntap Image/Buttons/Close\ntap Buttons/BuyLife\n"
        "tap-if Hidden\ntap-if Nothing\ndump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["scene"], "screen");
    // The locked "Close" and the hidden button are left out, or the list would be longer.
    EXPECT_EQ(run.dumps[0]["buttons"], nlohmann::json::array({"BuyLife", "Close"}));
    EXPECT_EQ(run.dumps[0]["labels"]["Presses"], "0");
    EXPECT_EQ(run.dumps[1]["labels"]["Presses"], "3");
}

TEST(ScriptRunTest, ButtonsThatCannotBePressedAreNotFound) {
    // In order: an inactive object, a button that is not interactable, a path that skips the
    // "Buttons" level, and an object without a button.
    for (const char* name : {"Hidden", "Locked/Close", "Image/Close", "Buttons"}) {
        SCOPED_TRACE(name);
        const Outcome run = RunScript(std::string("dump\ntap ") + name + "\n");
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "lantaro play: test.txt:2: tap " + std::string(name) +
                               ": no pressable button named \"" + name + "\"\n");
    }
}

TEST(ScriptRunTest, RestartKeepsWhatWasSavedAndTheClock) {
    // Each start counts itself without saving: quit saves the count, kill loses it.
    const Outcome run = RunScript(
        "dump\nquit\nrestart\nclock +3600\ndump\nkill\nrestart\ndump\n"
        "wait 2\nrestart\ndump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u);
    EXPECT_EQ(run.dumps[0]["starts"], 1);
    EXPECT_EQ(run.dumps[0]["clock"], "2026-12-24T09:00:00+01:00");
    // Quit saved 1, so the restarted game counts 2. The kill drops that 2, the next start reads 1
    // and counts 2 again, and the last restart saves it and reaches 3.
    EXPECT_EQ(run.dumps[1]["starts"], 2);
    EXPECT_EQ(run.dumps[1]["clock"], "2026-12-24T10:00:00+01:00");
    EXPECT_EQ(run.dumps[2]["starts"], 2);  // the killed game's count was never saved
    // The hour added before the kill remains, although the count from the same run is lost.
    EXPECT_EQ(run.dumps[2]["clock"], "2026-12-24T10:00:00+01:00");
    // A restart of a running game quits it first, saving.
    EXPECT_EQ(run.dumps[3]["starts"], 3);
    // The two seconds come from "wait 2"; the restart itself adds none.
    EXPECT_EQ(run.dumps[3]["clock"], "2026-12-24T10:00:02+01:00");
}

}  // namespace
}  // namespace lantaro::test
