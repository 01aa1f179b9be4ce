/*
 * Runs the game by command-line scripts against a backend that is down, silent or live, and judges
 * it by its exit code, its error output, the JSON lines it dumps and the save folder it leaves.
 * Each player has a temporary save folder, so a second run on the same folder continues that
 * player's game. The tests with friends need a live backend and are skipped without one; they
 * carry ann's friend code from the dump of her run into bob's script. Where a score or a
 * leaderboard is needed, a LiveDevice signs in to the same account from within the test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "LiveDevice.h"
#include "LoopbackServer.h"
#include "PlayOnline.h"
#include "app/CommandRun.h"
#include "online/FriendPictures.h"
#include "online/SessionToken.h"
#include "platform/PictureAlbum.h"
#include "support/TempFolder.h"

namespace lantaro {
namespace {

using test::CommandRun;
using test::Dumps;
using test::Lines;
using test::PlayOnline;
using test::RunLantaro;
using test::TempFolder;

// The GameData entry is one text whose fields are set apart by '#'. In "a=1#UserID=u1#b=2" the
// mark is found at 3, the id starts 8 characters later at 11, the next '#' is at 13, and 13 - 3 -
// 8 leaves the two characters "u1". With nobody signed in the result is empty.
std::string SavedUserId(const std::filesystem::path& save) {
    const CommandRun shown = RunLantaro({"save", "show", "--json", "--save", save.string()});
    const std::string text = nlohmann::json::parse(shown.out).value("GameData", "");
    const auto at = text.find("#UserID=");
    return text.substr(at + 8, text.find('#', at + 1) - at - 8);
}

// The sign-in is waited for before the first tap on Play, so its failure is already settled when
// the level starts. The single dump comes last and shows the state after it.
constexpr const char* kSignInAndPlay =
    "wait 0.5\ntap-if AcceptTerms\nonline signin ann secret-pw\nonline wait\n"
    "wait 1\ntap Play\nwait 18\ntap Play\nuntil Playing 60\ndump\n";

TEST(OnlineScript, ABackendThatIsDownOrSilentLeavesTheGamePlayable) {
    struct Case {
        const char* name;
        bool listening;
    };
    for (const Case c : {Case{"down", false}, Case{"silent", true}}) {
        SCOPED_TRACE(c.name);
        // Declared outside the branch so that a listening server lives through the whole run and
        // is closed before the next case.
        std::optional<LoopbackServer> server;
        std::string url = "http://127.0.0.1:9/parse";  // nothing listens on the discard port
        if (c.listening) {
            server.emplace("");
            url = server->url("/parse");
        }
        const TempFolder save;
        const CommandRun run = PlayOnline(kSignInAndPlay, url, save.path());
        // A sign-in that fails is no script error: the run still has to end with code 0.
        ASSERT_EQ(run.code, 0) << run.err;
        const std::vector<nlohmann::json> dumps = Dumps(run.out);
        // Asserted before indexing, because dumps[0] of an empty list would be undefined
        // behaviour.
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0]["state"], "Playing");
        EXPECT_EQ(dumps[0]["online"]["signedIn"], false);
        EXPECT_EQ(dumps[0]["online"]["reachable"], false);
        // One line for the one failed call.
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find("Authentification error : the backend did not answer"),
                  std::string::npos)
            << run.err;
        // The script holds the password in plain text, so this makes sure the message about the
        // failed sign-in does not repeat it.
        EXPECT_EQ(run.err.find("secret-pw"), std::string::npos);
    }
}

TEST(OnlineScript, AKeptSessionTheBackendCannotConfirmStillLetsTheMapLoadItsProgress) {
    const TempFolder save;
    std::ifstream fixture(std::string(LANTARO_FIXTURES) + "/saves/map_area1.json");
    nlohmann::json entries = nlohmann::json::parse(fixture);
    // Planting the token in the secure entries lets the game start with a kept session, though no
    // sign-in ever took place on this folder.
    entries["secure"][session_token::kKey] = {{"text", "r:kept-session"}};
    const std::filesystem::path file = save.path() / "with_session.json";
    // The unnamed stream closes at the end of the statement, so the file is complete on disk when
    // the import reads it.
    std::ofstream(file) << entries.dump();
    ASSERT_EQ(RunLantaro({"save", "import", "--save", save.path().string(), file.string()}).code,
              0);
    // The script has no sign-in command: the kept session alone makes the game call the backend,
    // which nothing at this address answers.
    const CommandRun run = PlayOnline("wait 0.5\ntap Play\nwait 2\nonline wait\ndump\n",
                                      "http://127.0.0.1:9/parse", save.path());
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["online"]["signedIn"], false);
    // The avatar is numbered by level and the status list from 0, so status[7] is level 8, where
    // the avatar stands, and status[0] is level 1.
    EXPECT_EQ(dumps[0]["map"]["avatar"], 8);
    EXPECT_EQ(dumps[0]["map"]["status"][0], "starred");
    EXPECT_EQ(dumps[0]["map"]["status"][7], "unlocked");
    // Never shown, never exported.
    EXPECT_EQ(run.out.find("kept-session"), std::string::npos);
    // The token went in by import, so the export is the place where it would come out again.
    EXPECT_EQ(
        RunLantaro({"save", "export", "--save", save.path().string()}).out.find("kept-session"),
        std::string::npos);
}

TEST(OnlineScript, AFriendStandsOnTheMapAndSigningOutClearsTheUser) {
    SKIP_WITHOUT_BACKEND();
    const std::string url = *LiveBackend();
    // A live backend keeps its accounts between runs, so a fixed name could already be taken at
    // signup.
    const std::string ann = FreshName("ann");
    const std::string bob = FreshName("bob");
    const TempFolder annSave;
    const CommandRun first = PlayOnline(
        "wait 0.5\ntap-if AcceptTerms\nonline signup " + ann + " pw-ann\nonline wait\ndump\n", url,
        annSave.path());
    ASSERT_EQ(first.code, 0) << first.err;
    // The code exists only once the signup is answered, which is why ann's run has to end before
    // bob's script can be put together.
    const std::string code = Dumps(first.out).at(0)["online"]["friendCode"];
    EXPECT_FALSE(SavedUserId(annSave.path()).empty());

    const TempFolder bobSave;
    // One run with two dumps: the first on the map with the friend loaded, the second after
    // signing out, so both states come from the same session.
    const CommandRun second = PlayOnline("wait 0.5\ntap-if AcceptTerms\nonline signup " + bob +
                                             " pw-bob\nonline wait\nonline befriend " + code +
                                             "\nonline wait\ntap Play\nwait 2\nonline wait\ndump\n"
                                             "online signout\nonline wait\nwait 1\ndump\n",
                                         url, bobSave.path());
    ASSERT_EQ(second.code, 0) << second.err;
    const std::vector<nlohmann::json> dumps = Dumps(second.out);
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::json& online = dumps[0]["online"];
    EXPECT_EQ(online["signedIn"], true);
    ASSERT_EQ(online["friends"].size(), 1u);
    EXPECT_EQ(online["friends"][0]["name"], ann);
    EXPECT_EQ(online["friends"][0]["onMap"], true);
    EXPECT_EQ(dumps[1]["online"]["signedIn"], false);
    // The key is left out altogether for a signed-out player, so a reader of the dump has to test
    // for it first.
    EXPECT_FALSE(dumps[1]["online"].contains("friends"));
    // Signing out also empties the id in the saved game, or the next start would still count the
    // progress as bob's.
    EXPECT_TRUE(SavedUserId(bobSave.path()).empty());
}

TEST(OnlineScript, AnUploadedPictureShowsToAFriendOnTheMapAndOnTheLeaderboard) {
    SKIP_WITHOUT_BACKEND();
    const std::string url = *LiveBackend();
    const std::string ann = FreshName("ann");
    const std::string bob = FreshName("bob");
    const TempFolder annSave;
    const CommandRun first =
        PlayOnline("wait 0.5\ntap-if AcceptTerms\nonline signup " + ann +
                       " pw-ann\nonline wait\npicture file " + LANTARO_FIXTURES +
                       "/pictures/photo.jpg\n"
                       "online wait\ndump\n",
                   url, annSave.path());
    ASSERT_EQ(first.code, 0) << first.err;
    const nlohmann::json annDump = Dumps(first.out).at(0);
    EXPECT_EQ(annDump["picture"]["own"], "uploaded");
    // False only after the backend has taken the picture, so bob's run can rely on finding it
    // there.
    EXPECT_EQ(annDump["picture"]["unsent"], false);
    {
        // The block ends this device before bob's run. Each Settle lets the calls before it
        // finish: the score needs the signed-in account, and bob's leaderboard needs the score.
        LiveDevice device;  // ann's score, for the leaderboard
        device.network().SignIn(ann, "pw-ann");
        device.Settle();
        NetworkManager::dataManager().SetPlayerScore(1, 700);
        device.Settle();
    }

    const TempFolder bobSave;
    const CommandRun second =
        PlayOnline("wait 0.5\ntap-if AcceptTerms\nonline signup " + bob + " pw-bob\nonline wait\n" +
                       "online befriend " + annDump["online"]["friendCode"].get<std::string>() +
                       "\nonline wait\ntap Play\nwait 2\nonline wait\ndump\n",
                   url, bobSave.path());
    ASSERT_EQ(second.code, 0) << second.err;
    const nlohmann::json bobDump = Dumps(second.out).at(0);
    EXPECT_EQ(bobDump["picture"]["friendsLoaded"], nlohmann::json::array({ann}));
    ASSERT_EQ(bobDump["online"]["friends"].size(), 1u);
    // A missing address reads as an empty text, which then fails the prefix check with a message
    // instead of throwing.
    const std::string onMap = bobDump["online"]["friends"][0].value("picture", "");
    EXPECT_TRUE(onMap.starts_with(PictureAlbum::kPrefix)) << onMap;
    // Counts the files in the cache folder: ann's picture is kept once, although it is asked for
    // as a friend's and shown on the map.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bobSave.path() / "pictures"),
                            std::filesystem::directory_iterator()),
              1);

    // Signs in to bob's account on a second device, since the scripted run has ended and its
    // leaderboard cannot be read from here.
    LiveDevice device;  // bob's leaderboard of level 1
    device.network().SignIn(bob, "pw-bob");
    device.Settle();
    NetworkManager::friendsManager().GetLeadboardOnLevel(1);
    device.Settle();
    ASSERT_EQ(NetworkManager::leadboardList().size(), 1u);
    const LeadboardPlayerData& row = NetworkManager::leadboardList()[0];
    EXPECT_EQ(row.Name, ann);
    // The row has to carry an address the backend serves, because pictures from elsewhere are not
    // fetched; the next check then sees it shown from the album and not as a generated one.
    EXPECT_TRUE(device.network().ServesFile(row.picture)) << row.picture;
    EXPECT_TRUE(FriendPictures::Of(World::Current())
                    .Shown(row.picture, row.pictureSeed)
                    .starts_with(PictureAlbum::kPrefix));
}

}  // namespace
}  // namespace lantaro
