// `lantaro save export|import|check` and where the game keeps its save.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CommandRun.h"
#include "app/SaveDirectory.h"
#include "platform/store/SqliteDatabase.h"
#include "support/TempFolder.h"

namespace lantaro::test {
namespace {

class SaveCommandTest : public ::testing::Test {
  protected:
    CommandRun Save(std::vector<std::string> args) {
        args.insert(args.begin(), "save");
        for (const char* extra : {"--save", "", "--data", LANTARO_DATA}) {
            args.push_back(*extra ? extra : saveDir_.string());
        }
        return RunLantaro(args);
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const auto path = folder_.path() / name;
        std::ofstream(path) << text;
        return path.string();
    }

    void Tamper(const std::string& sql) {
        std::string error;
        auto db = SqliteDatabase::Open(saveDir_ / "save.db", false, error);
        ASSERT_TRUE(db && db->Exec(sql)) << error;
    }

    TempFolder folder_;
    std::filesystem::path saveDir_ = folder_.path() / "save";
};

constexpr const char* kSave = R"({
    "secure": {"GameData": {"text": "Launched=0#UserID=a%23b"}, "Gems": {"int": -3},
               "Big": {"int": 9223372036854775807}},
    "plain": {"Music": {"int": 0}, "Language": {"int": 2}}
})";

TEST_F(SaveCommandTest, ImportedEntriesExportAsTheyWereGiven) {
    const CommandRun imported = Save({"import", WriteFile("in.json", kSave)});
    ASSERT_EQ(imported.code, 0) << imported.err;
    const CommandRun exported = Save({"export"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(nlohmann::json::parse(exported.out), nlohmann::json::parse(kSave));

    // A second import replaces everything, it does not merge.
    ASSERT_EQ(
        Save({"import", WriteFile("b.json", R"({"secure": {}, "plain": {"Sound": {"int": 1}}})")})
            .code,
        0);
    EXPECT_EQ(nlohmann::json::parse(Save({"export"}).out),
              nlohmann::json::parse(R"({"secure": {}, "plain": {"Sound": {"int": 1}}})"));
}

TEST_F(SaveCommandTest, ABrokenImportChangesNothingAndSaysWhy) {
    ASSERT_EQ(Save({"import", WriteFile("in.json", kSave)}).code, 0);
    const std::string before = Save({"export"}).out;
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{\"secure\": {", "parse error"},
        {"[]", "one object"},
        {R"({"secure": {}})", "\"plain\""},
        {R"({"secure": {}, "plain": {}, "extra": {}})", "unknown member \"extra\""},
        {R"({"secure": {"Gems": {"int": 1.5}}, "plain": {}})", "secure \"Gems\""},
        {R"({"secure": {"Gems": {"int": 18446744073709551615}}, "plain": {}})", "\"Gems\""},
        {R"({"secure": {"Gems": 3}, "plain": {}})", "\"Gems\""},
        {R"({"secure": {"Gems": {"int": 1, "text": "x"}}, "plain": {}})", "\"Gems\""},
        {R"({"secure": {}, "plain": {"Music": {"bool": true}}})", "plain \"Music\""},
        {R"({"secure": {"": {"int": 1}}, "plain": {}})", "non-empty key"},
    };
    for (const auto& c : cases) {
        const CommandRun run = Save({"import", WriteFile("broken.json", c.text)});
        EXPECT_EQ(run.code, 1) << c.text;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.text << "\n" << run.err;
        EXPECT_NE(run.err.find("nothing changed"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Save({"import", (folder_.path() / "missing.json").string()}).code, 1);
    EXPECT_EQ(Save({"export"}).out, before);
}

// The map fixture with some of its "GameData" pairs replaced.
std::string EditedMapSave(const std::vector<std::pair<std::string, std::string>>& edits) {
    std::ifstream fixture(std::string(LANTARO_FIXTURES) + "/saves/map_area1.json");
    nlohmann::json save = nlohmann::json::parse(fixture);
    std::string text = save["secure"]["GameData"]["text"];
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    save["secure"]["GameData"]["text"] = text;
    return save.dump();
}

TEST_F(SaveCommandTest, ImportedGemsAndBoostsAreWhatTheGameThenShows) {
    ASSERT_EQ(
        Save({"import", WriteFile("in.json", EditedMapSave({{"#Gems=20#", "#Gems=777#"},
                                                            {"#BoostBomb=0#", "#BoostBomb=4#"}}))})
            .code,
        0);
    const CommandRun play =
        RunLantaro({"play", "--headless", "--script", WriteFile("dump.txt", "wait 1\ndump\n"),
                    "--save", saveDir_.string(), "--data", LANTARO_DATA});
    ASSERT_EQ(play.code, 0) << play.err;
    const nlohmann::json dump = nlohmann::json::parse(play.out);
    EXPECT_EQ(dump["gems"], 777);
    EXPECT_EQ(dump["boosts"]["Bomb"], 4);
}

// Pairs the game would skip, read otherwise or replace are refused with the key named, so an
// import never reports a change the game does not show.
TEST_F(SaveCommandTest, ImportRefusesGameDataTheGameWouldNotShowAsWritten) {
    const std::string before = Save({"export"}).out;
    using Edits = std::vector<std::pair<std::string, std::string>>;
    const struct {
        Edits edits;
        std::string reason;
    } cases[] = {
        {{{"#Gems=20#", "#Gems=-5#"}}, "Gems=-5 is outside 0 to"},
        {{{"#BoostHand=0#", "#BoostHand=two#"}}, "BoostHand=two is not a whole number"},
        {{{"#Life=5#", "#Life=9#"}}, "Life=9 is outside 0 to 5"},
        {{{"#Language=0#", "#Language=7#"}}, "Language=7 is outside 0 to 4"},
        {{{"#Music=1#", "#Music=yes#"}}, "Music=yes is neither 0 nor 1"},
        {{{"#Gems=20#", "#Gem=20#"}}, "unknown key \"Gem\""},
        {{{"#Gems=20#", "#Gems#"}}, "\"Gems\" is not KEY=VALUE"},
        // The first launch's grant would overwrite them; a missing Launched reads as 1.
        {{{"Launched=0#", "Launched=1#"}, {"#Gems=20#", "#Gems=777#"}},
         "Launched=1 gives the first launch's Gems=20 in place of Gems=777"},
        {{{"Launched=0#", ""}, {"#Life=5#", "#Life=2#"}},
         "Launched=1 gives the first launch's Life=5 in place of Life=2"},
    };
    for (const auto& c : cases) {
        const CommandRun run = Save({"import", WriteFile("edited.json", EditedMapSave(c.edits))});
        EXPECT_EQ(run.code, 1) << c.reason;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.reason << "\n" << run.err;
        EXPECT_NE(run.err.find("secure \"GameData\""), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("nothing changed"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Save({"export"}).out, before);
    // The grant's own values with Launched=1, and leading zeros, still import.
    EXPECT_EQ(Save({"import", WriteFile("due.json", EditedMapSave({{"Launched=0#", "Launched=1#"},
                                                                   {"#Gems=20#", "#Gems=020#"}}))})
                  .code,
              0);
}

TEST_F(SaveCommandTest, CheckNamesEveryDamagedEntry) {
    EXPECT_EQ(Save({"check"}).code, 0);  // nothing saved yet
    EXPECT_FALSE(std::filesystem::exists(saveDir_ / "save.db"));
    ASSERT_EQ(Save({"import", WriteFile("in.json", kSave)}).code, 0);
    EXPECT_EQ(Save({"check"}).code, 0);

    Tamper(
        "UPDATE secure SET value = randomblob(50) WHERE key IN ('Gems', 'GameData');"
        "UPDATE plain SET value = 2.5 WHERE key = 'Music'");
    const CommandRun check = Save({"check"});
    EXPECT_EQ(check.code, 1);
    EXPECT_EQ(Lines(check.out), (std::vector<std::string>{
                                    "secure \"GameData\": damaged, the game reads its default",
                                    "secure \"Gems\": damaged, the game reads its default",
                                    "plain \"Music\": damaged, the game reads its default",
                                }));
    // Export gives what still reads and names what does not.
    const CommandRun exported = Save({"export"});
    EXPECT_EQ(nlohmann::json::parse(exported.out),
              nlohmann::json::parse(R"({"secure": {"Big": {"int": 9223372036854775807}},
                                        "plain": {"Language": {"int": 2}}})"));
    EXPECT_EQ(Lines(exported.err).size(), 3u);
}

TEST_F(SaveCommandTest, CheckAndExportLeaveAFileThatIsNoDatabaseWhereItIs) {
    std::filesystem::create_directories(saveDir_);
    std::ofstream(saveDir_ / "save.db") << "garbage garbage garbage";
    for (const char* subcommand : {"check", "export"}) {
        const CommandRun run = Save({subcommand});
        EXPECT_EQ(run.code, 1) << subcommand;
        EXPECT_NE(run.err.find("not a save file"), std::string::npos) << run.err;
    }
    EXPECT_EQ(std::filesystem::file_size(saveDir_ / "save.db"), 23u);
}

TEST_F(SaveCommandTest, UsageAndWrongArguments) {
    const CommandRun alone = RunLantaro({"save"});
    EXPECT_EQ(alone.code, 0);
    EXPECT_NE(alone.out.find("Usage: lantaro save"), std::string::npos);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"save", "frobnicate"},
                                               {"save", "check", "--save"},
                                               {"save", "import"},
                                               {"save", "export", "extra"}}) {
        EXPECT_EQ(RunLantaro(args).code, 2) << args.back();
    }
}

TEST_F(SaveCommandTest, PlayKeepsItsSaveInAnOwnerOnlyFolder) {
    const CommandRun play =
        RunLantaro({"play", "--headless", "--save", saveDir_.string(), "--data", LANTARO_DATA});
    ASSERT_EQ(play.code, 0) << play.err;
    struct stat status {};
    ASSERT_EQ(::stat(saveDir_.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((saveDir_ / "save.db").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(Save({"check"}).code, 0);
}

// What the first start granted reaches the device and reads back through the save's own reader;
// an imported old layout shows migrated without being written.
TEST_F(SaveCommandTest, ShowReadsTheSavedGameAsTheGameWould) {
    const CommandRun fresh = Save({"show", "--json"});
    ASSERT_EQ(fresh.code, 0) << fresh.err;
    EXPECT_EQ(nlohmann::json::parse(fresh.out)["fields"]["Launched"], true);

    ASSERT_EQ(RunLantaro({"play", "--headless", "--level", "3", "--save", saveDir_.string(),
                          "--data", LANTARO_DATA})
                  .code,
              0);
    const CommandRun shown = Save({"show", "--json"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    const auto json = nlohmann::json::parse(shown.out);
    EXPECT_EQ(json["fields"]["Launched"], false);
    EXPECT_EQ(json["fields"]["OpenLevel"], 3);
    EXPECT_GT(json["fields"]["Life"].get<int>(), 0);
    EXPECT_NE(json["GameData"].get<std::string>().find("#OpenLevel=3#"), std::string::npos);

    ASSERT_EQ(Save({"import", WriteFile("v1.json", R"({"secure": {"OpenLevel": {"int": 7},
        "HighestLevelUnlocked": {"int": 7}, "Score2": {"int": 1500},
        "Level.002.StarsCount": {"int": 2}}, "plain": {"Music": {"int": 0}}})")})
                  .code,
              0);
    const auto migrated = nlohmann::json::parse(Save({"show", "--json"}).out);
    EXPECT_EQ(migrated["fields"]["OpenLevel"], 7);
    EXPECT_EQ(migrated["fields"]["Music"], false);
    EXPECT_EQ(migrated["fields"]["Levels"][1]["Score"], 1500);
    EXPECT_EQ(migrated["fields"]["Levels"][1]["Star"], 2);
    EXPECT_NE(Save({"export"}).out.find("Score2"), std::string::npos);  // show wrote nothing
    EXPECT_EQ(Save({"show", "--yaml"}).code, 2);
}

TEST_F(SaveCommandTest, PlaySetsAsideASaveThatIsNoDatabaseAndStartsFresh) {
    std::filesystem::create_directories(saveDir_);
    std::ofstream(saveDir_ / "save.db") << "garbage garbage garbage";
    const CommandRun play =
        RunLantaro({"play", "--headless", "--save", saveDir_.string(), "--data", LANTARO_DATA});
    EXPECT_EQ(play.code, 0) << play.err;
    EXPECT_NE(play.err.find("set aside"), std::string::npos) << play.err;
    EXPECT_EQ(std::filesystem::file_size(saveDir_ / "save.db.damaged"), 23u);
    EXPECT_EQ(Save({"check"}).code, 0);
}

TEST(SaveDirectoryTest, GivenFolderThenXdgDataHomeThenHome) {
    const struct {
        const char* given;
        const char* xdg;
        const char* home;
        const char* found;
    } cases[] = {
        {"/tmp/mine", "/x", "/h", "/tmp/mine"},
        {nullptr, "/x", "/h", "/x/lantaro"},
        {nullptr, "relative", "/h", "/h/.local/share/lantaro"},
        {nullptr, "", "/h", "/h/.local/share/lantaro"},
        {nullptr, nullptr, nullptr, nullptr},
    };
    const auto set = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        const auto found = FindSaveDirectory(c.given ? std::optional<std::filesystem::path>(c.given)
                                                     : std::nullopt);
        EXPECT_EQ(found ? found->string() : "", c.found ? c.found : "") << c.xdg;
    }
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace lantaro::test
