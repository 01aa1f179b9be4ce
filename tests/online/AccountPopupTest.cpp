// The account popup played by a script as a player types into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LiveDevice.h"
#include "PlayOnline.h"
#include "support/TempFolder.h"

namespace lantaro {
namespace {

using test::CommandRun;
using test::Dumps;
using test::PlayOnline;
using test::RunLantaro;
using test::TempFolder;

// From the main menu into the settings' account popup, with a name and password typed.
std::string Typed(const std::string& opener, const std::string& name, const std::string& password,
                  const std::string& send) {
    // Tab goes from the name to the password, so that field needs no tap of its own. The script
    // ends with a dump taken after the reply has had time to arrive: each use adds exactly one
    // entry to the run's dumps, which the tests count on.
    return "wait 0.5\ntap-if AcceptTerms\nwait 0.5\ntap Settings\nwait 1\ntap " + opener +
           "\nwait 1\ntap Name\ntype " + name + "\nkey Tab\ntype " + password + "\ntap " + send +
           "\nonline wait\nwait 1\ndump\n";
}

std::string Status(const nlohmann::json& dump) {
    // A missing Status label reads as empty text. The dump must have its labels, though, since
    // looking up a missing key in a const json is not allowed.
    return dump["labels"].value("Status", "");
}

// The password never reaches what a script prints.
void ExpectNowhere(const CommandRun& run, const std::string& password) {
    // A plain substring search, so it also finds the password inside a longer text.
    EXPECT_EQ(run.out.find(password), std::string::npos);
    EXPECT_EQ(run.err.find(password), std::string::npos) << run.err;
}

TEST(AccountPopup, SignUpByTypingThenSignOutAndInWithAWrongAndTheRightPassword) {
    SKIP_WITHOUT_BACKEND();
    // A fresh name each run, because the backend keeps accounts and refuses a name already taken.
    const std::string name = FreshName("zoe");
    const std::string password = "pw-" + FreshName("p");
    const TempFolder save;
    // One save folder serves both runs, so the second starts on the device that the first signed
    // out. The name is typed with blanks around it to see them removed.
    const CommandRun signUp =
        PlayOnline(Typed("SignIn", "  " + name + " ", password, "CreateAccount") +
                       "tap Settings\nwait 1\ndump\ntap SignOut\nonline wait\ndump\n",
                   *LiveBackend(), save.path());
    ASSERT_EQ(signUp.code, 0) << signUp.err;
    std::vector<nlohmann::json> dumps = Dumps(signUp.out);
    // One dump from the sign-up, one from the settings and one after signing out.
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["online"]["signedIn"], true);
    EXPECT_EQ(dumps[0]["online"]["user"], name);  // trimmed
    // The popup has closed by itself, since the script never closes it.
    EXPECT_EQ(dumps[0]["popups"], nlohmann::json::array());
    // The settings show the account and its friend code, and offer Sign out.
    const std::string code = dumps[1]["online"]["friendCode"];
    EXPECT_EQ(dumps[1]["labels"]["AccountName"], name + "  #" + code);
    EXPECT_NE(std::find(dumps[1]["buttons"].begin(), dumps[1]["buttons"].end(), "SignOut"),
              dumps[1]["buttons"].end());
    EXPECT_EQ(dumps[2]["online"]["signedIn"], false);
    ExpectNowhere(signUp, password);

    // The wrong password is sent first. The popup stays open, so the second try types just the
    // password and sends it with Enter instead of the button.
    const CommandRun signIn =
        PlayOnline(Typed("SignIn", name, "not-" + password, "SignIn") + "tap Password\ntype " +
                       password + "\nkey Enter\nonline wait\nwait 1\ndump\n",
                   *LiveBackend(), save.path());
    ASSERT_EQ(signIn.code, 0) << signIn.err;
    dumps = Dumps(signIn.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["online"]["signedIn"], false);
    EXPECT_EQ(Status(dumps[0]), "Wrong name or password.");
    // The name stays for another try; the password was emptied once sent.
    EXPECT_EQ(dumps[0]["textFields"]["fields"]["Name"], name);
    // A dump gives the password's length, not its text. Had the field kept the wrong password, the
    // right one would have been typed onto its end.
    EXPECT_EQ(dumps[0]["textFields"]["fields"]["Password"]["length"], 0);
    EXPECT_EQ(dumps[1]["online"]["signedIn"], true);
    EXPECT_EQ(dumps[1]["online"]["user"], name);
    // The wrong password contains the right one, so this search covers both.
    ExpectNowhere(signIn, password);
}

// Follows an account from guest to named and on to a second device. The friend code identifies it
// all the way, as the name changes halfway.
TEST(AccountPopup, AGuestWhoChoosesANameKeepsTheAccountItsLevelsAndGems) {
    SKIP_WITHOUT_BACKEND();
    // A device with levels 1 to 7 won.
    const TempFolder save;
    ASSERT_EQ(RunLantaro({"save", "import", std::string(LANTARO_FIXTURES) + "/saves/map_area1.json",
                          "--save", save.path().string()})
                  .code,
              0);
    const std::string name = FreshName("kept");
    const std::string password = "pw-" + FreshName("k");
    // The first dump shows the guest. Typed then opens the settings again, where KeepMyProgress is
    // both the button that opens the popup and the one that sends it.
    const CommandRun run = PlayOnline(
        "wait 0.5\ntap Settings\nwait 1\ntap SignIn\nwait 1\ntap PlayAsGuest\nonline wait\nwait "
        "1\ndump\n" +
            Typed("KeepMyProgress", name, password, "KeepMyProgress"),
        *LiveBackend(), save.path());
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["online"]["signedIn"], true);
    const std::string code = dumps[0]["online"]["friendCode"];
    EXPECT_EQ(dumps[1]["online"]["user"], name);
    // A different code would mean that a new account had been made and the guest's left behind.
    EXPECT_EQ(dumps[1]["online"]["friendCode"], code);  // the same account
    const int gems = dumps[0]["gems"];
    EXPECT_EQ(dumps[1]["gems"], gems);
    ExpectNowhere(run, password);

    // Another device signs in by the name and takes the progress the guest made.
    const TempFolder other;
    // The new device has a save of its own, so after signing in the script takes the online
    // progress explicitly. The second dump is the one made after that choice.
    const CommandRun second = PlayOnline(
        Typed("SignIn", name, password, "SignIn") + "tap TakeOnlineProgress\nwait 1\ndump\n",
        *LiveBackend(), other.path());
    ASSERT_EQ(second.code, 0) << second.err;
    const std::vector<nlohmann::json> seen = Dumps(second.out);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1]["online"]["friendCode"], code);
    EXPECT_EQ(seen[1]["gems"], gems);
    // Read by a separate run, so the progress must have been written to the save. Levels 1 to 7
    // won leave level 8 as the highest unlocked.
    const CommandRun shown =
        RunLantaro({"save", "show", "--json", "--save", other.path().string()});
    EXPECT_NE(shown.out.find("HighestLevelUnlocked=8"), std::string::npos) << shown.out;
}

// Needs no live backend: the first try must not reach it, and the second is meant to fail.
TEST(AccountPopup, RefusesABadNameBeforeSendingAndSaysWhenTheBackendIsDown) {
    const TempFolder save;
    const std::string down = "http://127.0.0.1:9/parse";  // nothing listens on the discard port
    // The name zo has 2 characters and is refused on the device. End and one more letter make it
    // zoe, which is long enough to be sent. The script then closes the popup and starts a level.
    const CommandRun run =
        PlayOnline(Typed("SignIn", "zo", "secret-pw", "SignIn") + "tap Name\nkey End\ntype e\n" +
                       "tap Password\ntype secret-pw\ntap SignIn\nonline wait\nwait 1\ndump\n" +
                       "tap Close\nwait 1\ntap Play\nwait 2\ndump\n",
                   down, save.path());
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(Status(dumps[0]), "A name has 3 to 32 characters.");
    // Reachable turns false once a request has failed, so true here shows that none was tried.
    EXPECT_EQ(dumps[0]["online"]["reachable"], true);  // nothing was sent
    EXPECT_EQ(Status(dumps[1]), "No connection. You can go on playing offline.");
    EXPECT_EQ(dumps[1]["online"]["reachable"], false);
    EXPECT_EQ(dumps[2]["scene"], "game");  // and the game goes on
    ExpectNowhere(run, "secret-pw");
}

}  // namespace
}  // namespace lantaro
