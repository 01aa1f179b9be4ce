/*
 * Checks which calls the online managers send when gems, scores, stars or the signed-in account
 * change. A test signs in through the fixture, answers the waiting calls by name, changes
 * something on the device and then reads what the fake line recorded. Order matters: the progress
 * asked for at sign-in has to be answered before a copy is written, and a copy under way has to be
 * answered before the next one leaves.
 */
#include "NetworkFixture.h"
#include "level/LevelManager.h"
#include "online/ProgressCopy.h"

namespace lantaro {
namespace {

using Mirrors = NetworkFixture;

// The line also has to be empty from the connecting itself, so neither opening the world nor these
// four changes may cost a call without an account.
TEST_F(Mirrors, NothingIsSentWhileNobodyIsSignedIn) {
    NetworkManager::currencyManager().SetBalance(5);
    NetworkManager::dataManager().SetBoosterData();
    NetworkManager::dataManager().SetPlayerScore(1, 500);
    NetworkManager::dataManager().SetPlayerLevel(2);
    EXPECT_TRUE(line->sent.empty());
}

TEST_F(Mirrors, AnAccountWithoutACopyGetsTheDevicesAndLaterChangesFollowOneCallAtATime) {
    saved().Gems = 12;
    SignInAs("u1");
    // A null result means the account has no record yet, so the device's 12 gems are created with
    // a POST and no choice is offered.
    AnswerCall("POST /functions/progress", 200, {{"result", nullptr}});
    ASSERT_EQ(LastCall(), "POST /classes/Progress");
    EXPECT_EQ(line->Body(line->sent.size() - 1)["gems"], 12);

    // Changes while the first copy is on its way wait for it, then go as one.
    saved().Gems = 13;
    NetworkManager::currencyManager().SetBalance(13);
    saved().Gems = 14;
    NetworkManager::currencyManager().SetBalance(14);
    // The record has no id until the POST is answered, so an update sent now would have no address
    // to go to.
    EXPECT_EQ(Count("POST /classes/Progress"), 1u);
    AnswerCall("POST /classes/Progress", 201, {{"objectId", "prog9"}});
    // The id in the answer, prog9, becomes the address of the update. Its body holds 14, the value
    // at the moment of sending, so the 13 in between never travels.
    EXPECT_EQ(LastCall(), "PUT /classes/Progress/prog9");
    EXPECT_EQ(line->Body(line->sent.size() - 1)["gems"], 14);
    AnswerCall("PUT /classes/Progress/prog9", 200, {{"updatedAt", "x"}});
    // Nothing changed while this update was under way, so its answer must not set off another one.
    EXPECT_EQ(Count("PUT /classes/Progress/prog9"), 1u);
}

// Both cases start from a device at level 2 with 5 gems and a backend record at level 8 with 70,
// so the expected numbers tell which side won.
struct OfferCase {
    const char* name;
    bool take;
    int gems, open;    // the saved game after the choice
    const char* sent;  // the call the choice makes
};

TEST_F(Mirrors, ADifferentBackendCopyWaitsForThePlayersChoiceBeforeAnythingIsWritten) {
    for (const OfferCase c : {OfferCase{"taken", true, 70, 8, "<none>"},
                              OfferCase{"kept", false, 5, 2, "PUT /classes/Progress/prog1"}}) {
        SCOPED_TRACE(c.name);
        // A new world and store for each case, or the progress taken in the first would be the
        // starting point of the second.
        Open(std::make_unique<MemoryPreferencesStore>());
        saved().Gems = 5;
        saved().SetOpenLevel(2);
        SignInAs("u1");
        int offers = 0;
        Subscription counted =
            NetworkManager::dataManager().OnProgressOffered.Subscribe([&] { ++offers; });
        AnswerCall("POST /functions/progress", 200, {{"result", Record(8, 70, 900)}});
        EXPECT_EQ(offers, 1);
        ASSERT_TRUE(NetworkManager::dataManager().offered());

        // Counted after the offer, so a call sent from here on can only come from the balance
        // change or the choice.
        const std::size_t before = line->sent.size();
        NetworkManager::currencyManager().SetBalance(6);  // a change while the player chooses
        EXPECT_EQ(line->sent.size(), before);
        // SetBalance reports a balance and does not store it in the saved game, which still holds
        // 5. Keeping the device's progress therefore ends with 5 gems and not 6.
        EXPECT_EQ(saved().Gems, 5);

        if (c.take) {
            NetworkManager::dataManager().TakeOffered();
        } else {
            NetworkManager::dataManager().KeepDeviceProgress();
        }
        EXPECT_FALSE(NetworkManager::dataManager().offered());
        EXPECT_EQ(saved().Gems, c.gems);
        EXPECT_EQ(saved().HighestLevelUnlocked(), c.open);
        EXPECT_EQ(line->sent.size() == before ? std::string("<none>") : LastCall(), c.sent);
        // The slot kept on the device is what was chosen.
        EXPECT_EQ(saved().UserID, "u1");
    }
}

TEST_F(Mirrors, AScoreIsPostedOnlyAboveTheBestTheBackendKnows) {
    SignInAs("u1");
    // The third argument is the best score of level 1, so the backend is known to hold 900 there
    // and nothing on the other levels.
    AnswerCall("POST /functions/progress", 200, {{"result", Record(1, 0, 900)}});
    NetworkManager::dataManager().KeepDeviceProgress();
    struct Case {
        int level, score;
        bool posted;
    };
    // The cases build on each other. An equal score, 900, is not posted; 950 is, and although it
    // is still unanswered, 940 is already held back. Level 2 has its own best, so 10 goes out,
    // while levels 0 and 101 lie outside the 100 levels.
    for (const Case c :
         {Case{1, 800, false}, Case{1, 900, false}, Case{1, 950, true}, Case{1, 940, false},
          Case{2, 10, true}, Case{0, 999, false}, Case{101, 999, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + ": " + std::to_string(c.score));
        const std::size_t before = Count("POST /functions/postScore");
        NetworkManager::dataManager().SetPlayerScore(c.level, c.score);
        EXPECT_EQ(Count("POST /functions/postScore"), before + (c.posted ? 1 : 0));
    }
    // The oldest waiting post is the 950 of level 1. The best in the answer, 2000, replaces it, as
    // when a higher score came from another device.
    AnswerCall("POST /functions/postScore", 200, {{"result", {{"best", 2000}}}});
    EXPECT_EQ(NetworkManager::dataManager().knownScore(1), 2000);
}

TEST_F(Mirrors, AWonLevelSendsItsStarsAndTheLevelOpenedNext) {
    SignInAs("u1");
    AnswerCall("POST /functions/progress", 200, {{"result", nullptr}});
    AnswerCall("POST /classes/Progress", 201, {{"objectId", "prog9"}});
    saved().SetOpenLevel(4);
    saved().SetStarCount(4, 3);
    saved().SetHighestLevelUnlocked(5);
    // Raised last, because the copy is read from the saved game and has to find the stars and
    // level 5 there.
    LevelManager::OnWin().Raise();
    EXPECT_EQ(LastCall(), "PUT /classes/Progress/prog9");
    const nlohmann::json sent = line->Body(line->sent.size() - 1);
    // The arrays count from 0, so level 4 is at index 3. The openLevel sent is the highest level
    // unlocked, 5, not the 4 chosen before the win.
    EXPECT_EQ(sent["stars"][3], 3);
    EXPECT_EQ(sent["openLevel"], 5);
}

TEST_F(Mirrors, AnotherAccountSignedInNeverWritesToTheFirstOnesCopy) {
    SignInAs("u1");
    AnswerCall("POST /functions/progress", 200, {{"result", Record(4, 0)}});  // "prog1"
    // Left unanswered on purpose, so that the answer for u1 arrives when u2 is already signed in.
    NetworkManager::dataManager().KeepDeviceProgress();  // u1's copy on its way
    EXPECT_EQ(LastCall(), "PUT /classes/Progress/prog1");
    SignInAs("u2", "bob");
    NetworkManager::currencyManager().SetBalance(9);  // before bob's copy has come
    AnswerCall("PUT /classes/Progress/prog1", 200, {{"updatedAt", "x"}});  // late, for u1
    // Neither the balance of 9 nor the late answer may write to prog1 again, because the account
    // that owns it is gone.
    EXPECT_EQ(Count("PUT /classes/Progress/prog1"), 1u);
    AnswerCall("POST /functions/progress", 200, {{"result", nullptr}});
    // The new account gets a record of its own by POST; an id remembered from u1 would have led to
    // a PUT here.
    EXPECT_EQ(LastCall(), "POST /classes/Progress");
    EXPECT_EQ(Count("PUT /classes/Progress/prog1"), 1u);
}

TEST_F(Mirrors, AScoreTheBackendRefusedCanBePostedAgain) {
    SignInAs("u1");
    NetworkManager::dataManager().SetPlayerScore(3, 500);
    AnswerCall("POST /functions/postScore", 400, {{"code", 142}, {"error", "score out of range"}});
    EXPECT_TRUE(log->Contains("Online: postScore failed: score out of range"));
    // Back at 0, the refused 500 is above the known best again and would pass the check for a new
    // post.
    EXPECT_EQ(NetworkManager::dataManager().knownScore(3), 0);
}

TEST_F(Mirrors, ABackendThatStopsAnsweringCostsOneFailedCallAndOneLine) {
    SignInAs("u1");
    AnswerCall("POST /functions/progress", 200, {{"result", nullptr}});
    // Every call still waiting has to fail here, since the sign-in leaves more than one open at
    // the same time.
    for (std::size_t i = 0; i < line->sent.size(); ++i) {
        if (!line->sent[i].answered) {
            line->Fail(i, "Operation timed out after 4000 milliseconds");
        }
    }
    network().Pump();
    EXPECT_FALSE(network().reachable());
    const std::size_t sent = line->sent.size();
    // Twenty balances and twenty scores on levels 1 to 20 would be up to 40 calls, each with its
    // own timeout, if the managers kept trying.
    for (int change = 0; change < 20; ++change) {
        NetworkManager::currencyManager().SetBalance(change);
        NetworkManager::dataManager().SetPlayerScore(1 + change, 100);
    }
    EXPECT_EQ(line->sent.size(), sent);
    std::size_t warnings = 0;
    for (const LogLine& l : log->lines()) {
        warnings += l.level == LogLevel::Warning;
    }
    EXPECT_LE(warnings, 2u);  // the progress copy and the friends list, once each
    // The game goes on; a new sign-in tries the backend again.
    network().SignIn("ann", "pw");
    EXPECT_EQ(LastCall(), "POST /login");
}

}  // namespace
}  // namespace lantaro
