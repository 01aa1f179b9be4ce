// Choosing the language, loading tables, lookups and the listeners that follow the language.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "localization/LocalizedTextIds.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {
namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    // Declared first because the log capture and the runner are built from it, and members are
    // initialised in the order they are declared.
    World world{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    LogCapture log{world.log()};
    HeadlessRunner runner{world};

    // One shared instance, not a member of the fixture, so tests set the fields they depend on.
    GamePlayerPrefsData& saved() { return GamePlayerPrefsData::Instance(); }
    // A manager as the scene makes it; it starts once the saved data is loaded.
    LocalizationManager& Manager() {
        return world.scene()
            .CreateObject("LocalizationManager")
            .AddComponent<LocalizationManager>();
    }
    // The loaded mark is set before the manager's first frame, because its start waits for it; one
    // frame is then enough to choose a language and load the table.
    LocalizationManager& StartedManager() {
        saved().IsDataLoaded = true;
        LocalizationManager& manager = Manager();
        runner.RunFrames(1);
        return manager;
    }
};

struct DeviceCase {
    const char* name;
    // The environment variables by name. A name left out counts as unset, while an empty string is
    // a variable that is set but empty.
    std::map<std::string, std::string> environment;
    LanguageKeys chosen;
    // The log line expected with the choice; it tells apart cases that end in the same language
    // for different reasons.
    const char* line;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DeviceLanguageChoice : public LocalizationTest,
                             public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceLanguageChoice, PicksTheLanguageAndScriptTheLocaleMeans) {
    const DeviceCase& c = GetParam();
    // The lookup reads the case's map instead of the real environment, so the locale of the
    // machine running the tests has no influence.
    world.deviceLanguage() = DeviceLanguage([&](const char* name) -> std::optional<std::string> {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? std::nullopt : std::optional(found->second);
    });
    EXPECT_EQ(LocalizationManager::ChooseLanguage(world), c.chosen);
    EXPECT_TRUE(log.Contains(c.line));
}

constexpr const char* kTraditional = "Traditional Chinese system language detected.";
constexpr const char* kSimplified = "Chinese simplified system language detected.";
// Expected for a language without a table, such as German, as well as for C, POSIX and no
// variables; English is used in each of these.
constexpr const char* kDefault = "No system language detected, using default language.";

// The regions TW, HK and MO mean the traditional script, but a written script outranks the region:
// zh-Hans-HK gives simplified. Encodings and modifiers such as .UTF-8 and @euro do not matter. An
// empty LANGUAGE is passed over, and so is LC_ALL set to C.UTF-8, which leaves the choice to LANG,
// here French.
INSTANTIATE_TEST_SUITE_P(
    Locales, DeviceLanguageChoice,
    ::testing::Values(
        DeviceCase{
            "Taiwan", {{"LANG", "zh_TW.UTF-8"}}, LanguageKeys::CHINESE_TRADITIONAL, kTraditional},
        DeviceCase{
            "HongKong", {{"LC_ALL", "zh_HK"}}, LanguageKeys::CHINESE_TRADITIONAL, kTraditional},
        DeviceCase{"Macao",
                   {{"LC_MESSAGES", "zh_MO.UTF-8"}},
                   LanguageKeys::CHINESE_TRADITIONAL,
                   kTraditional},
        DeviceCase{
            "HantTag", {{"LANG", "zh-Hant"}}, LanguageKeys::CHINESE_TRADITIONAL, kTraditional},
        DeviceCase{
            "Mainland", {{"LANG", "zh_CN.UTF-8"}}, LanguageKeys::CHINESE_SIMPLIFIED, kSimplified},
        DeviceCase{
            "Singapore", {{"LANG", "zh_SG.GBK"}}, LanguageKeys::CHINESE_SIMPLIFIED, kSimplified},
        DeviceCase{"HansInHongKong",
                   {{"LANG", "zh-Hans-HK"}},
                   LanguageKeys::CHINESE_SIMPLIFIED,
                   kSimplified},
        DeviceCase{"ChineseAlone",
                   {{"LANG", "zh"}},
                   LanguageKeys::CHINESE_SIMPLIFIED,
                   "Chinese system language detected, using Chinese simplified language."},
        DeviceCase{"Canada",
                   {{"LANG", "fr_CA.UTF-8@euro"}},
                   LanguageKeys::FRENCH,
                   "French system language detected."},
        DeviceCase{"Britain",
                   {{"LANG", "en_GB.UTF-8"}},
                   LanguageKeys::ENGLISH,
                   "English system language detected."},
        DeviceCase{"German", {{"LANG", "de_DE.UTF-8"}}, LanguageKeys::ENGLISH, kDefault},
        DeviceCase{"PlainC", {{"LANG", "C"}, {"LC_ALL", "POSIX"}}, LanguageKeys::ENGLISH, kDefault},
        DeviceCase{"Nothing", {}, LanguageKeys::ENGLISH, kDefault},
        // The order of the variables: LANGUAGE's first entry, LC_ALL, LC_MESSAGES, LANG.
        DeviceCase{"LanguageListFirst",
                   {{"LANGUAGE", "fr_FR:en"}, {"LC_ALL", "zh_TW.UTF-8"}, {"LANG", "en_US"}},
                   LanguageKeys::FRENCH,
                   "French system language detected."},
        DeviceCase{"AllBeforeMessages",
                   {{"LANGUAGE", ""}, {"LC_ALL", "zh_HK.UTF-8"}, {"LC_MESSAGES", "fr_FR"}},
                   LanguageKeys::CHINESE_TRADITIONAL,
                   kTraditional},
        DeviceCase{"CLocaleFallsThrough",
                   {{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_BE.UTF-8"}},
                   LanguageKeys::FRENCH,
                   "French system language detected."}),
    [](const ::testing::TestParamInfo<DeviceCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(LocalizationTest, TheFirstChoiceIsSavedAndTheNextStartKeepsItWithoutAskingTheDevice) {
    world.deviceLanguage().Set("zh_TW.UTF-8");
    LocalizationManager& manager = StartedManager();
    EXPECT_EQ(manager.CurrentLanguage(), LanguageKeys::CHINESE_TRADITIONAL);
    // The choice is saved as a number, which is what the next start reads back.
    EXPECT_EQ(saved().Language, 2);
    EXPECT_EQ(manager.GetLocalizedText("ID_PAUSE_HEADER"), "暫停");

    // The device now asks for another language, so keeping Chinese shows that the saved choice
    // wins.
    world.deviceLanguage().Set("fr_FR");
    // A second capture that starts here, so the check that a line is absent covers only this
    // choice.
    LogCapture next{world.log()};
    EXPECT_EQ(LocalizationManager::ChooseLanguage(world), LanguageKeys::CHINESE_TRADITIONAL);
    EXPECT_TRUE(next.Contains("Language previously set to CHINESE_TRADITIONAL."));
    EXPECT_FALSE(next.Contains("French system language detected."));
}

TEST_F(LocalizationTest, ASavedLanguageOutsideTheTableReadsAsTheDevicesLanguage) {
    world.deviceLanguage().Set("fr_FR.UTF-8");
    // 5 is just past the last language, 4 for French; -1 and 1000 lie further out. The value is
    // written anew for each pass.
    for (const int wrong : {5, -1, 1000}) {
        saved().Language = wrong;
        EXPECT_EQ(LocalizationManager::ChooseLanguage(world), LanguageKeys::FRENCH) << wrong;
    }
    EXPECT_TRUE(log.Contains("Saved Language 5 names no language: the device's language is used"));
    // The device also asks for French, so the result alone proves nothing; the log line shows that
    // the saved number was used.
    saved().Language = 4;
    EXPECT_EQ(LocalizationManager::ChooseLanguage(world), LanguageKeys::FRENCH);
    EXPECT_TRUE(log.Contains("Language previously set to FRENCH."));
}

TEST_F(LocalizationTest, TheStartWaitsForTheSavedDataAndTheCommandLinesLanguageWins) {
    // A saved language other than French's 4, so the 4 found at the end shows that the start
    // language was both used and saved.
    saved().Language = 3;
    LocalizationManager::SetStartLanguage(world, LanguageKeys::FRENCH);
    LocalizationManager& manager = Manager();
    // Without the loaded mark the manager stays at NONE however many frames pass, and a lookup
    // gives an empty text and an error instead of failing.
    runner.RunFrames(3);
    EXPECT_EQ(manager.CurrentLanguage(), LanguageKeys::NONE);
    EXPECT_EQ(manager.GetLocalizedText("ID_PAUSE_HEADER"), "");
    EXPECT_TRUE(log.ContainsError("Localized text not loaded."));
    saved().IsDataLoaded = true;
    runner.RunFrames(1);
    EXPECT_EQ(manager.CurrentLanguage(), LanguageKeys::FRENCH);
    EXPECT_EQ(saved().Language, 4);
    EXPECT_TRUE(log.Contains("Localization FRENCH loading..."));
    EXPECT_TRUE(log.Contains("Localization FRENCH loaded."));
}

TEST_F(LocalizationTest, SwitchingRaisesTheEventOnceAndTheCurrentLanguageOrNoneDoNothingNew) {
    LocalizationManager& manager = StartedManager();
    int calls = 0;
    // Kept to the end of the test so that the listener stays registered while the languages are
    // switched.
    const Subscription before = manager.RegisterLocalizedTextUpdateEvent([&] { ++calls; });
    EXPECT_EQ(calls, 1);  // a table is loaded: called at once
    manager.SetLanguage(LanguageKeys::FRENCH);
    EXPECT_EQ(calls, 2);
    manager.SetLanguage(LanguageKeys::FRENCH);
    EXPECT_EQ(calls, 2);
    // NONE falls back to English. The language was French until now, so this is a real switch and
    // raises the event a third time.
    manager.SetLanguage(LanguageKeys::NONE);
    EXPECT_EQ(manager.CurrentLanguage(), LanguageKeys::ENGLISH);
    EXPECT_TRUE(log.Contains("Missing language detected. Setting language to ENGLISH."));
    EXPECT_EQ(calls, 3);
    // An empty listener is not registered: the subscription that comes back is inactive.
    EXPECT_FALSE(manager.RegisterLocalizedTextUpdateEvent(nullptr).active());
}

TEST_F(LocalizationTest, LookupsOfNoKeyOrAnUnknownKeyAreEmptyWithTheirError) {
    LocalizationManager& manager = StartedManager();
    EXPECT_EQ(manager.GetLocalizedText(""), "");
    EXPECT_TRUE(log.ContainsError("The localized text Key is not set."));
    // Keys are matched with their case, so the lower-case form of an existing id is not found.
    EXPECT_EQ(manager.GetLocalizedText("id_pause_header"), "");
    EXPECT_TRUE(log.ContainsError("Localized text for the key \"id_pause_header\" was not found."));
    // This gives a language's own name for itself, whatever language is current; NONE has no name
    // and gives an empty text.
    EXPECT_EQ(manager.GetLanguageText(LanguageKeys::NONE), "");
    EXPECT_EQ(manager.GetLanguageText(LanguageKeys::CHINESE_SIMPLIFIED), "简体中文");
}

TEST_F(LocalizationTest, ABrokenTableLeavesEmptyTextsAndSaysSo) {
    // JSON cut off after its first key. It is added before the switch to French, so that load
    // reads it in place of the real table.
    world.resources().AddText("Localization/Localization_French", "{\"ID_PAUSE_HEADER\": ");
    LocalizationManager& manager = StartedManager();
    manager.SetLanguage(LanguageKeys::FRENCH);
    // The flag is true even though the table could not be read, so it says that loading has
    // finished, not that texts are available.
    EXPECT_TRUE(manager.isLocalizationLoaded);
    EXPECT_EQ(manager.GetLocalizedText("ID_PAUSE_HEADER"), "");
    EXPECT_TRUE(log.ContainsError("Language table Localization/Localization_French is not valid"));
}

TEST_F(LocalizationTest, ATextShowsItsIdOnceBothItAndATableExistAndFollowsEverySwitch) {
    // The text object is made before any manager exists, so it has to keep its scene text and
    // catch up later.
    GameObject& object = world.scene().CreateObject("Title");
    auto& label = object.AddComponent<TextLabel>("scene text");
    object.AddComponent<LocalizedText>("ID_SETTINGS_HEADER");
    runner.RunFrames(2);
    EXPECT_EQ(label.text, "scene text");  // no manager yet
    // The manager starts during the frame run in here; the extra frame below lets the waiting text
    // find it.
    LocalizationManager& manager = StartedManager();
    runner.RunFrames(1);
    EXPECT_EQ(label.text, "Settings");
    // No frame runs before the check: a listening text changes within the call itself.
    manager.SetLanguage(LanguageKeys::CHINESE_SIMPLIFIED);
    EXPECT_EQ(label.text, "设置");
    object.SetActive(false);
    manager.SetLanguage(LanguageKeys::CHINESE_TRADITIONAL);
    EXPECT_EQ(label.text, "设置");  // disabled texts do not listen
    // Being enabled again takes a frame to show, and the text then goes straight to the current
    // language, having missed the switch in between.
    object.SetActive(true);
    runner.RunFrames(1);
    EXPECT_EQ(label.text, "設定");

    // The error is expected as soon as the component is added, without running a frame.
    GameObject& bare = world.scene().CreateObject("Bare");
    bare.AddComponent<LocalizedText>("ID_SETTINGS_HEADER");
    EXPECT_TRUE(log.ContainsError(
        "Text component missing on Bare. A text component is needed for LocalizedText to work."));
}

// Every table fills every id, keeps the goal's number mark, and is its own language.
TEST(LanguageTables, EveryTableGivesEveryIdItsOwnText) {
    World world{WorldOptions{.seed = 1, .dataRoot = LANTARO_DATA}};
    // Expectations are used here because ASSERT macros return without a value and cannot stand in
    // a lambda that returns one. A table that is absent is parsed as empty text, so the check goes
    // on and reports an error.
    const auto table = [&](LanguageKeys key) {
        std::string error;
        const auto text = world.resources().LoadText(LanguageTablePath(key));
        EXPECT_TRUE(text.has_value()) << LanguageKeyName(key);
        LocalizedTextData data = LocalizedTextData::FromJson(text.value_or(""), &error);
        EXPECT_EQ(error, "") << LanguageKeyName(key);
        return data;
    };
    const LocalizedTextData english = table(LanguageKeys::ENGLISH);
    for (const LanguageKeys key : {LanguageKeys::CHINESE_TRADITIONAL,
                                   LanguageKeys::CHINESE_SIMPLIFIED, LanguageKeys::FRENCH}) {
        const LocalizedTextData data = table(key);
        // A few short words are the same in both languages, so up to five matches pass; a table
        // copied from English would fail.
        int sameAsEnglish = 0;
        for (const std::string_view id : LocalizedTextIds()) {
            // The language and id are printed with a failure, since one loop covers every id of a
            // table.
            EXPECT_NE(data.Text(id), "") << LanguageKeyName(key) << " " << id;
            sameAsEnglish += data.Text(id) == english.Text(id) ? 1 : 0;
        }
        // The mark must survive translation, because the number is put in its place.
        EXPECT_NE(data.Text("ID_GLOBAL_TARGET_SCORE").find("%n"), std::string::npos);
        EXPECT_LT(sameAsEnglish, 6) << LanguageKeyName(key);  // "OK", "Score", "Version"...
    }
    // 94 of the menus, 13 of the level, 13 added, 5 of the online layer, 15 of its accounts,
    // 7 of the picture
    EXPECT_EQ(LocalizedTextIds().size(), 147u);
    // The spelling is part of the id; correcting it in one place only would break the lookup.
    EXPECT_TRUE(IsLocalizedTextId("ID_MAINMENU_AGREEMENT_TITTLE"));
}

// Full key names and short tags are both accepted, but matched exactly: "fr" reads and "french"
// does not.
TEST(LanguageKeysNames, CommandLineNamesAndTagsReadAndNothingElse) {
    EXPECT_EQ(ParseLanguageKey("fr"), LanguageKeys::FRENCH);
    EXPECT_EQ(ParseLanguageKey("CHINESE_TRADITIONAL"), LanguageKeys::CHINESE_TRADITIONAL);
    EXPECT_EQ(ParseLanguageKey("zh-Hans"), LanguageKeys::CHINESE_SIMPLIFIED);
    EXPECT_EQ(ParseLanguageKey("en"), LanguageKeys::ENGLISH);
    // A bare "zh" is refused because it names no script, although as a device locale it chose
    // simplified.
    for (const char* wrong : {"", "NULL", "french", "zh", "de"}) {
        EXPECT_FALSE(ParseLanguageKey(wrong).has_value()) << wrong;
    }
    // 9 lies outside the named languages, and the name must still be something that can be
    // printed.
    EXPECT_EQ(LanguageKeyName(static_cast<LanguageKeys>(9)), "UNKNOWN");
}

}  // namespace
}  // namespace lantaro
