/*
 * Tests the replay tool from its parts up to the whole. DiffJson and the claims work on JSON
 * written in the tests, ReadPlan on small plans in a ScratchFolder, and the last tests take
 * ReplayPlan through real plays with levels from kFixtures. Those write the plan, let the tool
 * store p.jsonl beside it and judge by the return value, the text in err and the stored file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Claim.h"
#include "GoldenPlan.h"
#include "JsonDiff.h"
#include "PlanReplay.h"

namespace lantaro::golden {
namespace {

using Json = nlohmann::ordered_json;

const std::filesystem::path kFixtures = std::filesystem::path(LANTARO_GOLDEN) / "../fixtures";

// A folder of its own for each test, gone afterwards; the process id keeps builds that test at
// the same time apart.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("lantaro_golden_" + std::to_string(::getpid()) + "_" + name)) {
        // A folder left behind by an earlier process with the same id is cleared first, so a test
        // starts empty.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    // Replaces a file of that name. The stream is a temporary and closes before the path is
    // returned, so the text is there for the next reader. A subfolder in the name must exist
    // already.
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name) << text;
        return path_ / name;
    }
    // A file that is not there reads as an empty string.
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

TEST(JsonDiff, NamesEveryFieldThatMovedDownToTheElement) {
    const Json expected = Json::parse(
        R"({"run":"a","score":130,"board":["0 1","2 3"],"sounds":{"Star1":1,"Gratz1":1}})");
    const Json got = Json::parse(
        R"({"run":"a","score":140,"board":["0 1","2 4","5 5"],"sounds":{"Star1":1,"Star2":1}})");
    // The lines follow the order of the expected fields, and keys found only in the result come
    // last, so Star2 stands after Gratz1. The equal run field yields no line.
    EXPECT_EQ(
        DiffJson(expected, got),
        (std::vector<std::string>{
            "score: expected 130, got 140", "board.1: expected \"2 3\", got \"2 4\"",
            "board.2: expected nothing, got \"5 5\"", "sounds.Gratz1: expected 1, got nothing",
            "sounds.Star2: expected nothing, got 1"}));
    EXPECT_TRUE(DiffJson(expected, expected).empty());
}

TEST(Claim, ChecksAFieldAgainstAValue) {
    const Json result =
        Json::parse(R"({"state":"Win","score":490,"squares":["1 1","1 6"],"sounds":{"B":2}})");
    struct Case {
        const char* text;
        bool holds;
    };
    // The last three fail for different reasons: a key that is not there, index 7 in an array of
    // two, and an ordering asked of a string.
    for (const Case& c : std::vector<Case>{{"state == \"Win\"", true},
                                           {"state == \"GameOver\"", false},
                                           {"score >= 490", true},
                                           {"score <= 489", false},
                                           {"squares.1 == \"1 6\"", true},
                                           {"sounds.B >= 3", false},
                                           {"sounds.Missing >= 1", false},
                                           {"squares.7 == \"1 1\"", false},
                                           {"state >= 1", false}}) {
        Claim claim;
        ASSERT_EQ(ParseClaim(c.text, claim), std::nullopt) << c.text;
        // CheckClaim returns nothing when the claim holds, hence the negation.
        EXPECT_EQ(!CheckClaim(claim, result).has_value(), c.holds) << c.text;
    }
    Claim claim;
    ASSERT_EQ(ParseClaim("sounds.Missing >= 1", claim), std::nullopt);
    EXPECT_EQ(CheckClaim(claim, result), "there is no such field");
    ASSERT_EQ(ParseClaim("score >= 500", claim), std::nullopt);
    EXPECT_EQ(CheckClaim(claim, result), "it is 490");
    // Neither of these gets as far as a result: > alone is no operator here, and Win without
    // quotes is not JSON.
    EXPECT_NE(ParseClaim("score > 1", claim), std::nullopt);
    EXPECT_NE(ParseClaim("score == Win", claim), std::nullopt);
}

TEST(GoldenPlan, ExpandsLevelRangesOverTheLevelFilesThereAre) {
    ScratchFolder folder("levels");
    std::filesystem::create_directories(folder.path() / "Levels");
    // Empty files will do, because ReadPlan only asks whether a level file exists.
    folder.Write("Levels/2.txt", "");
    folder.Write("Levels/4.txt", "");
    // Levels 1 and 3 lie in the first range but have no file, so runs come only from 2 and 4. The
    // scratch folder serves both as plan folder and as data folder.
    const auto plan = folder.Write("p.plan", "# two of three\nlevels 1-3\nlevels 4-4\n");
    std::vector<GoldenRun> runs;
    ASSERT_EQ(ReadPlan(plan, folder.path(), runs), std::nullopt);
    ASSERT_FALSE(runs.empty());
    // Runs keep the order of the plan, and within a level the deals come first, starting with seed
    // 1.
    EXPECT_EQ(runs.front().id, "2/deal/1");
    EXPECT_EQ(runs.back().id.substr(0, 2), "4/");
    for (const GoldenRun& run : runs) {
        EXPECT_TRUE(run.id.starts_with("2/") || run.id.starts_with("4/")) << run.id;
    }
}

TEST(GoldenPlan, RefusesBadLinesWithTheirNumber) {
    ScratchFolder folder("bad");
    struct Case {
        const char* text;
        const char* says;
    };
    // The repeated name and the missing script are found only after the last line, so those two
    // expect no line number. The texts are matched as parts, since each message begins with the
    // plan's path.
    for (const Case& c :
         std::vector<Case>{{"play a\n  moves 1,1,R\nplay a\n", "two runs are called \"a\""},
                           {"  moves 1,1,R\n", "line 1: a setting outside a play"},
                           {"play a\n  speed 3\n", "line 2: unknown play setting \"speed\""},
                           {"play a\n  expect score ~ 3\n", "line 2: a claim reads PATH OP VALUE"},
                           {"levels 5-2\n", "line 1: levels takes a range A-B"},
                           {"replay x\n", "line 1: unknown line"},
                           {"session s\n  moves 1,1,R\n", "line 2: unknown session setting"},
                           {"session s\n  seed 3\n", "session \"s\" has no script"}}) {
        // ReadPlan appends to the list it is given, so each case needs an empty one; leftover runs
        // would count as repeated names.
        std::vector<GoldenRun> runs;
        const auto fault = ReadPlan(folder.Write("p.plan", c.text), folder.path(), runs);
        ASSERT_TRUE(fault.has_value()) << c.text;
        EXPECT_NE(fault->find(c.says), std::string::npos) << *fault;
    }
}

// The whole round: store a play, replay it unchanged, then find a stored field moved.
TEST(PlanReplay, StoresReplaysAndPointsAtWhatMoved) {
    ScratchFolder folder("round");
    const std::string small = (kFixtures / "sim/small.txt").string();
    const std::string pieces = (kFixtures / "sim/small_pieces.txt").string();
    // The plan lies in the scratch folder and level names are joined to that folder, so the
    // fixtures are found only if their paths are absolute.
    const auto plan = folder.Write("p.plan", "play row\n  level " + small + "\n  pieces " + pieces +
                                                 "\n  moves 1,2,D\n  expect score >= 130\n");
    std::ostringstream out;
    std::ostringstream err;
    // The first round runs with update and without a p.jsonl, which must not be a fault.
    ASSERT_TRUE(ReplayPlan(plan, folder.path(), true, out, err)) << err.str();
    const std::string stored = folder.Read("p.jsonl");
    EXPECT_TRUE(stored.starts_with(R"({"run":"row","state":"Playing","score":130,)")) << stored;
    // Nothing changed between the rounds, so the plain replay has to agree with what was just
    // stored.
    EXPECT_TRUE(ReplayPlan(plan, folder.path(), false, out, err)) << err.str();

    std::string moved = stored;
    // 11 is the length of "score":130 with its quotes, so exactly the field and its number are
    // exchanged.
    moved.replace(moved.find("\"score\":130"), 11, "\"score\":120");
    folder.Write("p.jsonl", moved);
    // Drops what the earlier rounds wrote, such as the line about the missing stored result, so
    // that only the coming replay is searched.
    err.str("");
    EXPECT_FALSE(ReplayPlan(plan, folder.path(), false, out, err));
    // The edited file supplies the expected 120, and the play itself still gives 130.
    EXPECT_NE(err.str().find("p: run \"row\": score: expected 120, got 130\n"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("1 of 1 runs differ"), std::string::npos) << err.str();
}

TEST(PlanReplay, APlayThatDoesNotShowWhatItClaimsIsNeverStored) {
    ScratchFolder folder("claim");
    const std::string small = (kFixtures / "sim/small.txt").string();
    // The play makes no moves, and its result has no entry for that sound, so the claim fails for
    // want of the field.
    const auto plan = folder.Write(
        "p.plan", "play idle\n  level " + small + "\n  expect sounds.BoosterAppear >= 1\n");
    std::ostringstream out;
    std::ostringstream err;
    // Called with update on purpose: the untrue claim has to win over the wish to store.
    EXPECT_FALSE(ReplayPlan(plan, folder.path(), true, out, err));
    EXPECT_NE(err.str().find("p: run \"idle\": claims sounds.BoosterAppear >= 1, but there is "
                             "no such field"),
              std::string::npos)
        << err.str();
    // The folder started empty, so a missing file proves that nothing was written.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "p.jsonl"));
}

}  // namespace
}  // namespace lantaro::golden
