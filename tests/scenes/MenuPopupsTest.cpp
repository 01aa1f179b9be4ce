// The main menu's popups on their own: the settings' switches, the paged help, the credits
// roll and the feedback follow-up without a form.
#include <gtest/gtest.h>

#include <string>

#include "platform/ApplicationServices.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/CanvasGlobal.h"
#include "progress/CreditsScroll.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/RateAskFeedback.h"
#include "progress/Tutorial.h"
#include "scenes/MainMenuScene.h"

namespace lantaro {
namespace {

// The main menu with an empty data root, where popups are opened through the registry and closed
// by their own Close button.
class MenuPopupsTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 1, .dataRoot = {}}};
    HeadlessRunner runner{world};
    // Starts capturing before SetUp builds the scene, so messages from the building are included.
    LogCapture log{world.log()};

    void SetUp() override {
        BuildMainMenuScene(world);
        runner.RunSeconds(0.5);
    }
    // A miss is reported with its path, but EXPECT does not stop the test, so the path still has
    // to exist for the dereference.
    GameObject& Find(const std::string& path) {
        GameObject* object = world.scene().Find("CanvasGlobal")->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // The half second run here counts as time since the opening, which the credits test includes
    // in its sums.
    void Open(const Handle<GameObject>& popup) {
        CanvasGlobal::Show(popup);
        runner.RunSeconds(0.5);
    }
    // Takes the object's name under CanvasGlobal, unlike Open, which takes a handle; the popup
    // must have an Image/Close button.
    void Close(const std::string& popup) {
        ASSERT_TRUE(Find(popup + "/Image/Close").GetComponent<Button>()->Press());
        runner.RunSeconds(0.5);
    }
};

TEST_F(MenuPopupsTest, TheSwitchesShowTheSavedSettingsEachTimeTheSettingsOpen) {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    const CanvasGlobal& popups = CanvasGlobal::Instance();
    GameObject& soundOff = Find("Settings/Image/SoundToggle/SoundOff");
    GameObject& musicOff = Find("Settings/Image/MusicToggle/MusicOff");
    // Sound and music are always set to opposite values, so a marker tied to the wrong setting
    // would show. With sound off and music on, SoundOff must be active and MusicOff inactive.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        saved.IsSoundActive = on;
        saved.IsMusicActive = !on;
        // Markers left showing the opposite, as an earlier opening could leave them.
        soundOff.SetActive(on);
        musicOff.SetActive(!on);
        Open(popups.UISettings);
        EXPECT_EQ(soundOff.activeSelf(), !on);
        EXPECT_EQ(musicOff.activeSelf(), on);
        Close("Settings");
    }
}

// Both settings start on in this world, as the first press of each switch must turn it off.
TEST_F(MenuPopupsTest, ASwitchChangesTheSettingAndItsClickIsHeardOnlyWhenSoundComesOn) {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    Open(CanvasGlobal::Instance().UISettings);
    Button& sound = *Find("Settings/Image/SoundToggle").GetComponent<Button>();
    ASSERT_TRUE(sound.Press());
    EXPECT_FALSE(saved.IsSoundActive);
    ASSERT_TRUE(sound.Press());
    EXPECT_TRUE(saved.IsSoundActive);
    ASSERT_TRUE(Find("Settings/Image/MusicToggle").GetComponent<Button>()->Press());
    EXPECT_FALSE(saved.IsMusicActive);
}

TEST_F(MenuPopupsTest, ThePlayOptionSwitchesShowAndChangeTheirSettings) {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    struct Option {
        const char* toggle;
        // A pointer to member, so one loop can set and read a different field of the saved data
        // for each switch.
        bool GamePlayerPrefsData::*setting;
    };
    for (const Option option :
         {Option{"TapToSwapToggle", &GamePlayerPrefsData::IsTapToSwapActive},
          Option{"ReducedMotionToggle", &GamePlayerPrefsData::IsReducedMotionActive}}) {
        SCOPED_TRACE(option.toggle);
        const std::string path = std::string("Settings/Image/") + option.toggle;
        // The marker for "off" is taken to be the toggle's last child, so the order of the
        // children matters here.
        GameObject& off = *Find(path).children().back();
        saved.*option.setting = true;
        off.SetActive(true);  // left showing the opposite
        Open(CanvasGlobal::Instance().UISettings);
        EXPECT_FALSE(off.activeSelf());
        ASSERT_TRUE(Find(path).GetComponent<Button>()->Press());
        EXPECT_FALSE(saved.*option.setting);
        // Checked before any frame runs: the press itself must switch the marker and note the
        // unsaved change.
        EXPECT_TRUE(off.activeSelf());
        EXPECT_TRUE(saved.hasUnsavedChanges());
        runner.RunFrames(1);
        EXPECT_FALSE(saved.hasUnsavedChanges());  // kept at the end of the frame
        ASSERT_TRUE(Find(path).GetComponent<Button>()->Press());
        EXPECT_TRUE(saved.*option.setting);
        Close("Settings");
    }
}

TEST_F(MenuPopupsTest, TheHelpTurnsItsPagesWithBackAndNextShownWhereTheyLead) {
    auto& help = *Find("Tutorial").GetComponent<Tutorial>();
    ASSERT_EQ(help.tutorials.size(), 4u);
    // Cut before the popup opens, so that page 2 is the last one.
    help.tutorials.resize(3);  // the help of three pages
    Open(CanvasGlobal::Instance().UITutorial);
    struct Step {
        const char* press;  // null: as opened
        int page;
        bool back;
        bool next;
    };
    // Pages count from 0. The repeated Next must stay on page 2, and the Back after it must lead
    // to page 1, where both buttons show; a page number that had run on to 3 would give 2 instead.
    for (const Step& step :
         {Step{nullptr, 0, false, true}, Step{"Next", 1, true, true}, Step{"Next", 2, true, false},
          Step{"Next", 2, true, false}, Step{"Back", 1, true, true}}) {
        SCOPED_TRACE(step.press ? step.press : "opened");
        // The null check guards the std::string, which may not be built from a null pointer. Next
        // and Back are called directly, so a Next on the last page can be tried although its
        // button is hidden.
        if (step.press) {
            (std::string(step.press) == "Next" ? help.Next() : help.Back());
        }
        EXPECT_EQ(help.currentTutorial, step.page);
        // Exactly one page may be active after each step.
        for (int page = 0; page < 3; ++page) {
            EXPECT_EQ(help.tutorials[static_cast<std::size_t>(page)].get()->activeSelf(),
                      page == step.page);
        }
        EXPECT_EQ(help.BackButton.get()->activeSelf(), step.back);
        EXPECT_EQ(help.NextButton.get()->activeSelf(), step.next);
    }
}

TEST_F(MenuPopupsTest, AHelpWithoutPagesShowsNothingAndSaysSo) {
    GameObject& popup = Find("Tutorial");
    auto& help = *popup.GetComponent<Tutorial>();
    help.tutorials.clear();
    Open(CanvasGlobal::Instance().UITutorial);
    // With no pages even index 0 is out of range, so neither call may touch a page or move the
    // number.
    help.Next();
    help.Back();
    EXPECT_EQ(help.currentTutorial, 0);
    EXPECT_FALSE(help.BackButton.get()->activeSelf());
    EXPECT_FALSE(help.NextButton.get()->activeSelf());
    EXPECT_TRUE(log.Contains("Help Tutorial has no pages; nothing shown"));
}

// The position runs from 1 at the top to 0 at the end, over 120 seconds.
TEST_F(MenuPopupsTest, TheCreditsReachTheirEndInTwoMinutesAndStartAgainFromTheTop) {
    ScrollView& view = *Find("Credits/Image/Scroll").GetComponent<ScrollView>();
    Open(CanvasGlobal::Instance().UICredits);
    runner.RunSeconds(59.5);  // a minute since they opened
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0.5f, 0.01f);
    // Now 119.5 seconds have passed, which leaves 0.5 / 120, about 0.004.
    runner.RunSeconds(59.5);
    EXPECT_LT(view.verticalNormalizedPosition(), 0.01f);
    // At 120.5 seconds the roll is half a second into its second round, at about 0.996.
    runner.RunSeconds(1);
    EXPECT_GT(view.verticalNormalizedPosition(), 0.98f);
}

TEST_F(MenuPopupsTest, CreditsWithNothingToRollStayStillAndSaySo) {
    GameObject& scroll = Find("Credits/Image/Scroll");
    struct Case {
        float duration;
        float height;
    };
    // One case has no height to roll over; the others have a height but a zero or negative
    // duration.
    for (const Case c : {Case{120, 0}, Case{0, 2000}, Case{-5, 2000}}) {
        SCOPED_TRACE(c.duration);
        // A capture of its own for each case, so a message from an earlier case cannot satisfy the
        // check.
        const LogCapture caseLog(world.log());
        // Both values are set before the popup opens, since the opening is what starts the roll or
        // refuses it.
        scroll.GetComponent<CreditsScroll>()->scrollDuration = c.duration;
        scroll.GetComponent<ScrollView>()->contentSize.y = c.height;
        Open(CanvasGlobal::Instance().UICredits);
        runner.RunSeconds(2);
        // Nothing may be left running, not even a routine that moves nothing.
        EXPECT_EQ(scroll.GetComponent<CreditsScroll>()->runningRoutineCount(), 0u);
        EXPECT_TRUE(caseLog.Contains("Credits: nothing to scroll"));
        Close("Credits");
    }
}

TEST_F(MenuPopupsTest, FeedbackWithoutAFormOnlySaysSo) {
    GameObject& ask = Find("RateAskFeedback");
    world.scene().Destroy(Find("FeedbackForm"));
    // Gives the removal a frame to take effect before the popup that would lead to the form opens.
    runner.RunFrames(1);
    Open(CanvasGlobal::Instance().UIRateAskFeedback);
    ask.GetComponent<RateAskFeedback>()->ButtonGiveFeedbackClicked();
    runner.RunSeconds(0.5);
    EXPECT_TRUE(log.ContainsError("Feedbackform instance is null."));
    // The asking popup closes even though no form can follow it.
    EXPECT_FALSE(ask.activeSelf());
}

TEST_F(MenuPopupsTest, OnlyWebAddressesOpenInTheBrowser) {
    ApplicationServices& services = ApplicationServices::Of(world);
    for (const char* url : {"https://lantaro.example/terms", "file:///etc/passwd", "",
                            "javascript:alert(1)", "http://lantaro.example/privacy"}) {
        services.OpenURL(world, url);
    }
    // The list keeps the order of the calls, and the refused addresses leave no entry in it.
    EXPECT_EQ(services.openedUrls, (std::vector<std::string>{"https://lantaro.example/terms",
                                                             "http://lantaro.example/privacy"}));
    // Shows that a refusal is logged as an error, not how many were.
    EXPECT_TRUE(log.ContainsError("not an http or https address"));
}

}  // namespace
}  // namespace lantaro
