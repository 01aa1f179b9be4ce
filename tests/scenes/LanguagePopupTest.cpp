// The language popup over a level: its buttons switch every text of the scene and mark the
// current language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "localization/LocalizationManager.h"
#include "localization/LocalizedButton.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Popup.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/CanvasGlobal.h"
#include "scenes/GameScene.h"

namespace lantaro {
namespace {

// A scene built at American English with its language popup already open, so each test starts with
// a press or a reopening.
class LanguagePopupTest : public ::testing::Test {
  protected:
    // Declared before the runner, which holds on to it: members are built in this order and
    // destroyed in the reverse.
    World world{WorldOptions{.seed = 3, .dataRoot = LANTARO_DATA}};
    HeadlessRunner runner{world};

    // The device language is set before the scene is built, so the English texts the tests expect
    // do not depend on the machine. Open comes last because it needs the CanvasGlobal of that
    // scene.
    void SetUp() override {
        world.log().SetSink({});
        world.deviceLanguage().Set("en_US.UTF-8");
        BuildGameScene(world);
        runner.RunFrames(2);
        Open();
    }
    void Open() {
        CanvasGlobal::Instance().UILanguage->GetComponent<Popup>()->Open();
        runner.RunSeconds(0.5);
    }
    // Hidden objects too, under the popup registry.
    GameObject& At(const std::string& path) {
        // The path must name an existing object below CanvasGlobal, since a returned reference
        // cannot report a miss.
        return *world.scene().Find("CanvasGlobal")->Find(path);
    }
    // Inside the fixture this name hides the component type Button, which is why the tests write
    // lantaro::Button for the component.
    GameObject& Button(const char* language) {
        return At(std::string("Language/Image/Buttons/") + language);
    }
    std::string Text(const std::string& path) { return At(path).GetComponent<TextLabel>()->text; }
    // Counts over the whole recorded history, so a test has to compare with a count taken earlier.
    long Clicks() {
        const auto& effects = static_cast<RecordingAudio&>(world.audio()).effects;
        return std::count(effects.begin(), effects.end(), "ButtonClick");
    }
};

TEST_F(LanguagePopupTest, TheFrenchButtonSwitchesEveryTextAndCarriesTheTick) {
    EXPECT_EQ(Text("Language/Image/Title"), "Language");
    EXPECT_EQ(Text("Language/Image/Buttons/FRENCH/Text"), "Français");
    EXPECT_EQ(Text("Language/Image/Buttons/CHINESE_TRADITIONAL/Text"), "繁體中文");
    ASSERT_TRUE(Button("FRENCH").GetComponent<lantaro::Button>()->Press());
    // No frame runs between the press and these checks: the language and the texts must have
    // changed by the time Press returns.
    EXPECT_EQ(LocalizationManager::instance()->CurrentLanguage(), LanguageKeys::FRENCH);
    EXPECT_EQ(Text("Language/Image/Title"), "Langue");
    EXPECT_EQ(Text("Language/Image/Close/Text"), "Fermer");
    // A popup opened later shows the new language at once.
    At("MenuPause").SetActive(true);
    runner.RunFrames(1);
    EXPECT_EQ(Text("MenuPause/Image/Title"), "Pause");
    for (const char* language : {"ENGLISH", "CHINESE_TRADITIONAL", "CHINESE_SIMPLIFIED"}) {
        EXPECT_FALSE(Button(language).Find("Tick")->activeSelf()) << language;
        EXPECT_EQ(Button(language).GetComponent<Image>()->color, LocalizedButton::kInactiveColor);
    }
    EXPECT_TRUE(Button("FRENCH").Find("Tick")->activeSelf());
    EXPECT_EQ(Button("FRENCH").GetComponent<Image>()->color, Color::White());
}

// With the opening in SetUp the popup opens four times. If each opening added a listener to a
// button, one press would raise the counts below by four.
TEST_F(LanguagePopupTest, EachPressClicksOnceHoweverOftenThePopupOpenedAndTheSameLanguageStays) {
    for (int i = 0; i < 3; ++i) {
        CanvasGlobal::Instance().UILanguage->GetComponent<Popup>()->Close();
        runner.RunSeconds(0.5);
        Open();
    }
    int loads = 0;
    // Declared after loads and so destroyed before it, while the counter its callback refers to
    // still exists.
    const Subscription counting =
        LocalizationManager::instance()->RegisterLocalizedTextUpdateEvent([&] { ++loads; });
    // Zeroed again so that a call made during registration would not count.
    loads = 0;
    const long before = Clicks();
    // English is already current, so the press clicks but must not send an update; the next one
    // changes the language and sends exactly one.
    ASSERT_TRUE(Button("ENGLISH").GetComponent<lantaro::Button>()->Press());
    EXPECT_EQ(Clicks(), before + 1);
    EXPECT_EQ(loads, 0);
    ASSERT_TRUE(Button("CHINESE_SIMPLIFIED").GetComponent<lantaro::Button>()->Press());
    EXPECT_EQ(Clicks(), before + 2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Text("Language/Image/Close/Text"), "关闭");
}

// The settings' Language button opens this same popup (one registered), in place of them.
TEST_F(LanguagePopupTest, TheSettingsLanguageButtonOpensThisPopup) {
    CanvasGlobal::Instance().UILanguage->GetComponent<Popup>()->Close();
    CanvasGlobal::Instance().UISettings->GetComponent<Popup>()->Open();
    runner.RunSeconds(0.5);
    ASSERT_TRUE(At("Settings/Image/Language").GetComponent<lantaro::Button>()->Press());
    runner.RunSeconds(0.5);
    // Compares addresses, so a second popup with the same look would not pass.
    EXPECT_EQ(CanvasGlobal::Instance().UILanguage.get(), &At("Language"));
    EXPECT_TRUE(At("Language").activeSelf());
    EXPECT_FALSE(At("Settings").activeSelf());
    EXPECT_EQ(Text("Settings/Image/Language/Text"), "Language");
}

}  // namespace
}  // namespace lantaro
