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

// Runs the save subcommands and the game itself against a save folder made anew for each test, and
// judges them by exit code, output and error text. A typical test writes a JSON file, imports it,
// then exports, checks, shows or plays to see what the save now holds. Refusal tests export first,
// run a table of bad imports, and export again to prove the save is unchanged. Commands share
// state through the save folder alone, so the order of calls within a test matters. The last test
// stands apart: it sets environment variables and calls the folder search directly.
class SaveCommandTest : public ::testing::Test {
  protected:
    // Save({"check"}) runs "save check --save <folder>/save --data LANTARO_DATA". The options come
    // last, so a test passes just the subcommand and its own arguments. Tests that start the game,
    // or need a malformed command line, call RunLantaro themselves.
    CommandRun Save(std::vector<std::string> args) {
        args.insert(args.begin(), "save");
        // The empty string marks the place of the save folder, whose path is known only at run
        // time; the loop swaps it in because its first character is the terminator.
        for (const char* extra : {"--save", "", "--data", LANTARO_DATA}) {
            args.push_back(*extra ? extra : saveDir_.string());
        }
        return RunLantaro(args);
    }

    // The path returned lies beside the save folder, not in it, so writing an input file doesn't
    // create the folder. Writing the same name again replaces the earlier text, which the case
    // loops rely on.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const auto path = folder_.path() / name;
        // The stream is a temporary, flushed and closed at the end of this statement, so a command
        // started afterwards reads the whole text.
        std::ofstream(path) << text;
        return path.string();
    }

    // Changes stored values behind the program's back, so it needs a save.db written by an earlier
    // import. The assertion returns from this helper, not from the test that called it.
    void Tamper(const std::string& sql) {
        std::string error;
        auto db = SqliteDatabase::Open(saveDir_ / "save.db", false, error);
        ASSERT_TRUE(db && db->Exec(sql)) << error;
    }

    // Must stay declared before saveDir_, whose initializer reads it: members are initialized in
    // the order of their declaration.
    TempFolder folder_;
    // Just a path at first: nothing creates the folder here. Tests depend on that, to see what a
    // command does with no save yet or to put a plain file in its place.
    std::filesystem::path saveDir_ = folder_.path() / "save";
};

// Values that a careless round trip would alter: an escape (%23) that must stay undecoded, a
// negative number, and 9223372036854775807, the largest signed 64-bit integer, which a double
// can't hold exactly. There is no OpenLevel entry, and Gems=-3 is expected to import; in
// OldLayoutSave, which has one, a negative Gems is refused.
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
    // Both sides are parsed before comparing, so key order and spacing in the exported text don't
    // matter.
    EXPECT_EQ(nlohmann::json::parse(exported.out), nlohmann::json::parse(kSave));

    // A second import replaces everything, it does not merge.
    ASSERT_EQ(
        Save({"import", WriteFile("b.json", R"({"secure": {}, "plain": {"Sound": {"int": 1}}})")})
            .code,
        0);
    EXPECT_EQ(nlohmann::json::parse(Save({"export"}).out),
              nlohmann::json::parse(R"({"secure": {}, "plain": {"Sound": {"int": 1}}})"));
}

// The good import comes first so that there is something to lose; against an empty save, a broken
// import that wiped everything would go unnoticed.
TEST_F(SaveCommandTest, ABrokenImportChangesNothingAndSaysWhy) {
    ASSERT_EQ(Save({"import", WriteFile("in.json", kSave)}).code, 0);
    const std::string before = Save({"export"}).out;
    // The reason is a fragment of the expected message. 18446744073709551615 is the largest
    // unsigned 64-bit value: the JSON parser accepts it, but it is beyond the signed range, so the
    // importer has to refuse it by itself.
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
        // Each round overwrites broken.json and imports into the same save, so the single export
        // after the loop answers for the whole table.
        const CommandRun run = Save({"import", WriteFile("broken.json", c.text)});
        EXPECT_EQ(run.code, 1) << c.text;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.text << "\n" << run.err;
        EXPECT_NE(run.err.find("nothing changed"), std::string::npos) << run.err;
    }
    // A file that can't be opened gives 1, like bad content; 2 is kept for a wrong command line,
    // as UsageAndWrongArguments expects.
    EXPECT_EQ(Save({"import", (folder_.path() / "missing.json").string()}).code, 1);
    EXPECT_EQ(Save({"export"}).out, before);
}

using Edits = std::vector<std::pair<std::string, std::string>>;

// The map fixture with some pieces of one of its texts replaced.
std::string EditedMapSave(const Edits& edits, const char* key = "GameData") {
    // Edits run in order, each on the text the earlier ones left, and each replaces the first
    // match. Callers include the separators in the piece, as in "#Life=5#", so that it can't match
    // inside a longer key or value, and must put back those the text still needs.
    std::ifstream fixture(std::string(LANTARO_FIXTURES) + "/saves/map_area1.json");
    nlohmann::json save = nlohmann::json::parse(fixture);
    std::string text = save["secure"][key]["text"];
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        // A piece the fixture doesn't hold is named here before replace throws std::out_of_range
        // for the npos position. An edit therefore can't silently do nothing and leave a case
        // testing the plain fixture.
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    save["secure"][key]["text"] = text;
    return save.dump();
}

// Import and export agreeing would not prove that the game reads the values, so this test starts
// the game on the imported save and looks at its own dump.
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
    // The script dumps once, so the whole output is a single JSON document and needs no splitting
    // into lines.
    const nlohmann::json dump = nlohmann::json::parse(play.out);
    EXPECT_EQ(dump["gems"], 777);
    EXPECT_EQ(dump["boosts"]["Bomb"], 4);
}

// Pairs the game would skip, read otherwise or replace are refused with the key named, so an
// import never reports a change the game does not show.
TEST_F(SaveCommandTest, ImportRefusesGameDataTheGameWouldNotShowAsWritten) {
    // Nothing is saved yet, so this is the export of an empty save, and the refused imports must
    // leave it that way.
    const std::string before = Save({"export"}).out;
    // Replacing "#HighestLevelUnlocked=8#" by "#" removes the pair but keeps one separator between
    // its neighbours; the missing value then reads as 1, so OpenLevel=8 lies beyond it. Reasons
    // ending in "0 to" leave the upper limit out, so the test doesn't depend on it.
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
        // The map has levels 1 to 100 and never starts a level it shows locked.
        {{{"#OpenLevel=8#", "#OpenLevel=0#"}}, "OpenLevel=0 is outside 1 to 100"},
        {{{"#HighestLevelUnlocked=8#", "#HighestLevelUnlocked=101#"}},
         "HighestLevelUnlocked=101 is outside 1 to 100"},
        {{{"#OpenLevel=8#", "#OpenLevel=9#"}}, "OpenLevel=9 lies beyond HighestLevelUnlocked=8"},
        {{{"#HighestLevelUnlocked=8#", "#"}}, "OpenLevel=8 lies beyond HighestLevelUnlocked=1"},
        {{{"#HighestMapRevealed=1#", "#HighestMapRevealed=-1#"}},
         "HighestMapRevealed=-1 is outside 0 to"},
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

TEST_F(SaveCommandTest, ImportRefusesLevelResultsTheGameWouldNotKeep) {
    const std::string before = Save({"export"}).out;
    // Records are separated by "%", and a record's place is its level. With level 1's closing "%"
    // replaced by a hundred of them, the first opens record 2 and the hundredth opens record 101,
    // so the fixture's level 2 result lands on level 101.
    std::string hundredFirst;
    for (int level = 0; level < 100; ++level) {
        hundredFirst += "%";
    }
    const struct {
        // The pieces pick a level by its score: the first "%Score=1000#Star=1%" is level 4's, as
        // the reasons say.
        Edits edits;
        std::string reason;
    } cases[] = {
        {{{"Score=3000#Star=3%", "Score=3000#Star=4%"}}, "level 1 Star=4 is outside 0 to 3"},
        {{{"%Score=2000#", "%Score=-2000#"}}, "level 2 Score=-2000 is outside 0 to"},
        {{{"%Score=1000#Star=1%", "%Score=1000#Star=one%"}}, "level 4 Star=one is not a whole"},
        {{{"%Score=1000#Star=1%", "%Score=1000#Stars=1%"}}, "level 4: unknown name \"Stars\""},
        {{{"%Score=1000#Star=1%", "%Score=1000#Star%"}}, "level 4: \"Star\" is not NAME=VALUE"},
        // Records past the last level are never read.
        {{{"Score=3000#Star=3%", "Score=3000#Star=3" + hundredFirst}},
         "level 101 is not kept: the game keeps levels 1 to 100"},
    };
    for (const auto& c : cases) {
        const CommandRun run =
            Save({"import", WriteFile("edited.json", EditedMapSave(c.edits, "LevelData"))});
        EXPECT_EQ(run.code, 1) << c.reason;
        // The reason must follow the entry's name directly, which ties the message to LevelData
        // and not to the GameData in the same file.
        EXPECT_NE(run.err.find("secure \"LevelData\": " + c.reason), std::string::npos)
            << c.reason << "\n"
            << run.err;
        EXPECT_NE(run.err.find("nothing changed"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Save({"export"}).out, before);
    // Empty records (played levels after unplayed ones) read as no result.
    EXPECT_EQ(Save({"import", WriteFile("gaps.json", EditedMapSave({{"%Score=2000#Star=2%", "%%"}},
                                                                   "LevelData"))})
                  .code,
              0);
}

// An old one-key-per-value save (level 2 played, the music off) with some entries replaced.
nlohmann::json OldLayoutSave(const nlohmann::json& changes) {
    // Level 2's result is split over two keys with different spellings: the score's number is bare
    // (Score2), the stars' is padded to three digits (Level.002.StarsCount).
    nlohmann::json save = nlohmann::json::parse(R"({
        "secure": {"Launched": {"int": 0}, "OpenLevel": {"int": 3},
                   "HighestLevelUnlocked": {"int": 3}, "Gems": {"int": 12},
                   "UserID": {"text": "river"}, "Score2": {"int": 1500},
                   "Level.002.StarsCount": {"int": 2}},
        "plain": {"Music": {"int": 0}, "Language": {"int": 2}}})");
    // Merges entry by entry: a named key is replaced or added and the rest stay, so {"secure":
    // {"Score4": {"int": 100}}} adds one entry beside the seven secure ones. Entries can't be
    // removed this way, and an empty object gives the base save.
    for (const auto& [store, entries] : changes.items()) {
        for (const auto& [key, value] : entries.items()) {
            save[store][key] = value;
        }
    }
    return save;
}

TEST_F(SaveCommandTest, ImportRefusesAnOldLayoutTheGameWouldNotReadAsWritten) {
    const std::string before = Save({"export"}).out;
    // Each case changes the base save in one place. 4294967296 is 2 to the 32nd, which would turn
    // into 0 if cut to 32 bits. Score4 is refused because the base unlocks levels up to 3, and
    // OpenLevel=4 for the same limit.
    const struct {
        const char* changes;
        std::string reason;
    } cases[] = {
        {R"({"secure": {"Gems": {"int": -1}}})", "one-key layout: Gems=-1 is outside 0 to"},
        {R"({"secure": {"Gems": {"text": "12"}}})", "secure \"Gems\" is a text, not a number"},
        {R"({"secure": {"UserID": {"int": 4}}})", "secure \"UserID\" is a number, not a text"},
        {R"({"secure": {"Life": {"int": 4294967296}}})",
         "secure \"Life\" does not fit in a 32-bit number"},
        {R"({"plain": {"Music": {"int": 2}}})", "one-key layout: Music=2 is neither 0 nor 1"},
        {R"({"plain": {"Language": {"int": 9}}})", "one-key layout: Language=9 is outside 0 to 4"},
        {R"({"secure": {"OpenLevel": {"int": 0}}})", "OpenLevel=0 is outside 1 to 100"},
        {R"({"secure": {"HighestLevelUnlocked": {"int": 250}}})",
         "HighestLevelUnlocked=250 is outside 1 to 100"},
        {R"({"secure": {"OpenLevel": {"int": 4}}})",
         "OpenLevel=4 lies beyond HighestLevelUnlocked=3"},
        {R"({"secure": {"Launched": {"int": 1}}})",
         "Launched=1 gives the first launch's Gems=20 in place of Gems=12"},
        {R"({"secure": {"Level.002.StarsCount": {"int": 5}}})",
         "secure \"Level.002.StarsCount\": level 2 Star=5 is outside 0 to 3"},
        {R"({"secure": {"Score2": {"int": -7}}})",
         "secure \"Score2\": level 2 Score=-7 is outside 0 to"},
        {R"({"secure": {"Score2": {"text": "1500"}}})",
         "secure \"Score2\" is a text, not a number"},
        // Results are read for the levels up to the highest unlocked, in their exact spelling.
        {R"({"secure": {"Score4": {"int": 100}}})",
         "secure \"Score4\" is never read: results are read for levels 1 to "
         "HighestLevelUnlocked=3"},
        {R"({"secure": {"Level.2.StarsCount": {"int": 1}}})",
         "secure \"Level.2.StarsCount\" is never read"},
        {R"({"secure": {"Score02": {"int": 1}}})", "secure \"Score02\" is never read"},
        // The old layout is read and migrated in place of the texts.
        {R"({"secure": {"GameData": {"text": "Gems=3"}}})",
         "secure \"GameData\": the one-key layout (\"OpenLevel\") is read in its place"},
    };
    // The base save itself imports, as AnImportedSaveShowsExactlyWhatItHolds checks, so a refusal
    // here comes from the case's own change.
    for (const auto& c : cases) {
        const std::string save = OldLayoutSave(nlohmann::json::parse(c.changes)).dump();
        const CommandRun run = Save({"import", WriteFile("old.json", save)});
        EXPECT_EQ(run.code, 1) << c.reason;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.reason << "\n" << run.err;
        EXPECT_NE(run.err.find("nothing changed"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Save({"export"}).out, before);
}

// Every save the game wrote, and an old layout, shows after its import as it was written.
TEST_F(SaveCommandTest, AnImportedSaveShowsExactlyWhatItHolds) {
    // A JSON file added to this folder is tested with no change here. All go into one save folder,
    // which works because an import replaces the previous save.
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(LANTARO_FIXTURES) + "/saves")) {
        if (file.path().extension() != ".json") {
            continue;
        }
        const nlohmann::json save = nlohmann::json::parse(std::ifstream(file.path()));
        const CommandRun imported = Save({"import", file.path().string()});
        ASSERT_EQ(imported.code, 0) << file.path() << imported.err;
        const auto shown = nlohmann::json::parse(Save({"show", "--json"}).out);
        // A fixture must hold a GameData text: save is const, and operator[] on a const JSON
        // object requires the key to exist. LevelData may be absent, hence the contains check
        // below.
        EXPECT_EQ(shown["GameData"], save["secure"]["GameData"]["text"]) << file.path();
        if (save["secure"].contains("LevelData")) {
            EXPECT_EQ(shown["LevelData"], save["secure"]["LevelData"]["text"]) << file.path();
        } else {
            // With no LevelData, the levels shown must read as unplayed, which also catches
            // results left over from the file imported before.
            for (const auto& level : shown["fields"]["Levels"]) {
                EXPECT_EQ(level, nlohmann::json({{"Score", 0}, {"Star", 0}})) << file.path();
            }
        }
    }
    const nlohmann::json old = OldLayoutSave(nlohmann::json::object());
    ASSERT_EQ(Save({"import", WriteFile("old.json", old.dump())}).code, 0);
    const auto fields = nlohmann::json::parse(Save({"show", "--json"}).out)["fields"];
    // JSON comparison is strict about type: the stored 0 of Launched and Music must be shown as
    // false, since the number 0 would not equal it.
    const std::pair<const char*, nlohmann::json> expected[] = {
        {"Launched", false}, {"OpenLevel", 3},    {"HighestLevelUnlocked", 3},
        {"Gems", 12},        {"UserID", "river"}, {"Music", false},
        {"Language", 2},
    };
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(fields[key], value) << key;
    }
    // Levels counts from 0, so index 1 is level 2, with Score2 and Level.002.StarsCount joined in
    // one record.
    EXPECT_EQ(fields["Levels"][1], nlohmann::json({{"Score", 1500}, {"Star", 2}}));
}

TEST_F(SaveCommandTest, CheckNamesEveryDamagedEntry) {
    EXPECT_EQ(Save({"check"}).code, 0);  // nothing saved yet
    // Checking must not create the database as a side effect of opening it.
    EXPECT_FALSE(std::filesystem::exists(saveDir_ / "save.db"));
    ASSERT_EQ(Save({"import", WriteFile("in.json", kSave)}).code, 0);
    EXPECT_EQ(Save({"check"}).code, 0);

    // Two secure values become random bytes, and a plain one a fraction where whole numbers or
    // texts are stored. Big and Language are left alone to show that damage to some entries
    // doesn't cost the others.
    Tamper(
        "UPDATE secure SET value = randomblob(50) WHERE key IN ('Gems', 'GameData');"
        "UPDATE plain SET value = 2.5 WHERE key = 'Music'");
    const CommandRun check = Save({"check"});
    EXPECT_EQ(check.code, 1);
    // The order is part of the expectation: secure before plain and, within secure, GameData
    // before Gems.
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
    // One line per damaged entry, on the error stream, so the standard output stays valid JSON.
    EXPECT_EQ(Lines(exported.err).size(), 3u);
}

TEST_F(SaveCommandTest, CheckAndExportLeaveAFileThatIsNoDatabaseWhereItIs) {
    // Opening an output stream doesn't create missing folders, and no command has made this one
    // yet.
    std::filesystem::create_directories(saveDir_);
    std::ofstream(saveDir_ / "save.db") << "garbage garbage garbage";
    for (const char* subcommand : {"check", "export"}) {
        const CommandRun run = Save({subcommand});
        EXPECT_EQ(run.code, 1) << subcommand;
        EXPECT_NE(run.err.find("not a save file"), std::string::npos) << run.err;
    }
    // The text written above is 23 bytes long. Neither command may move or rewrite the file;
    // setting it aside is left to play, as PlaySetsAsideASaveThatIsNoDatabaseAndStartsFresh shows.
    EXPECT_EQ(std::filesystem::file_size(saveDir_ / "save.db"), 23u);
}

// A save folder that cannot be read must not pass for one with nothing saved, and nothing in
// the way is changed.
TEST_F(SaveCommandTest, ASaveFolderThatIsNoFolderIsNamedAndLeftAsItIs) {
    // Writes a file at the folder's own path, which works because nothing has created the folder
    // yet.
    std::ofstream(saveDir_) << "a file where the folder should be";
    for (const char* subcommand : {"export", "check", "show"}) {
        const CommandRun run = Save({subcommand});
        EXPECT_EQ(run.code, 1) << subcommand;
        EXPECT_NE(run.err.find("the save folder " + saveDir_.string() + " is not a folder"),
                  std::string::npos)
            << run.err;
    }
    const CommandRun imported = Save({"import", WriteFile("in.json", kSave)});
    EXPECT_EQ(imported.code, 1);
    EXPECT_NE(imported.err.find("is not a folder"), std::string::npos) << imported.err;
    const CommandRun play =
        RunLantaro({"play", "--headless", "--save", saveDir_.string(), "--data", LANTARO_DATA});
    // Unlike the save subcommands, the game still runs and exits with 0; it just warns that
    // progress won't be kept.
    EXPECT_EQ(play.code, 0) << play.err;
    EXPECT_NE(play.err.find("Progress will not be kept this time: the save folder"),
              std::string::npos)
        << play.err;
    // The sentence written above is 33 bytes, so five commands have left the file at its size.
    EXPECT_EQ(std::filesystem::file_size(saveDir_), 33u);
}

TEST_F(SaveCommandTest, UsageAndWrongArguments) {
    // Goes through RunLantaro because Save would append its options: "check --save" would no
    // longer end in an option without a value.
    const CommandRun alone = RunLantaro({"save"});
    EXPECT_EQ(alone.code, 0);
    EXPECT_NE(alone.out.find("Usage: lantaro save"), std::string::npos);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"save", "frobnicate"},
                                               {"save", "check", "--save"},
                                               {"save", "import"},
                                               {"save", "export", "extra"}}) {
        // Exit code 2 means the command line was wrong, 1 that the work itself failed. The last
        // argument differs in each case, so it is enough to name the one that fails.
        EXPECT_EQ(RunLantaro(args).code, 2) << args.back();
    }
}

TEST_F(SaveCommandTest, PlayKeepsItsSaveInAnOwnerOnlyFolder) {
    const CommandRun play =
        RunLantaro({"play", "--headless", "--save", saveDir_.string(), "--data", LANTARO_DATA});
    ASSERT_EQ(play.code, 0) << play.err;
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat status {};
    ASSERT_EQ(::stat(saveDir_.c_str(), &status), 0);
    // The mask drops the file type bits and keeps the permissions: 0700 lets the owner alone enter
    // the folder, and 0600 below lets the owner alone read and write the database.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((saveDir_ / "save.db").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(Save({"check"}).code, 0);
}

// What the first start granted reaches the device and reads back through the save's own reader;
// an imported old layout shows migrated without being written.
TEST_F(SaveCommandTest, ShowReadsTheSavedGameAsTheGameWould) {
    // With no save at all, show succeeds and gives the defaults; Launched is true until the game
    // has run once.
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
    // The separators on both sides make this match the whole value, so 3 can't be found inside 30.
    EXPECT_NE(json["GameData"].get<std::string>().find("#OpenLevel=3#"), std::string::npos);

    // Replaces the game just played with an old layout. It has no Launched or Gems entries, so
    // nothing in it conflicts with the first launch's grant, and Score2 lies within the 7 unlocked
    // levels.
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
    // The damaged file is kept under a new name at its full 23 bytes, and the check below finds a
    // sound save.db in its place.
    EXPECT_EQ(std::filesystem::file_size(saveDir_ / "save.db.damaged"), 23u);
    EXPECT_EQ(Save({"check"}).code, 0);
}

TEST(SaveDirectoryTest, GivenFolderThenXdgDataHomeThenHome) {
    // A null means not given or not set. A relative or empty XDG_DATA_HOME counts as unset and
    // falls back to HOME; a given folder is used as it is, without "lantaro" added. With nothing
    // to go by, no folder is found.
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
    // A null value removes the variable, since setenv needs a string; the 1 makes it overwrite an
    // existing value.
    const auto set = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    // Copied into a string before the loop, because the pointer from getenv may not survive a
    // later change to the variable.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        // The optional is built only from a non-null pointer, as a path can't be made from a null
        // one.
        const auto found = FindSaveDirectory(c.given ? std::optional<std::filesystem::path>(c.given)
                                                     : std::nullopt);
        EXPECT_EQ(found ? found->string() : "", c.found ? c.found : "") << c.xdg;
    }
    // The environment belongs to the whole process, so HOME is put back for the tests that run
    // after this one, and XDG_DATA_HOME is left unset.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace lantaro::test
