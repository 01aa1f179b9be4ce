/*
 * Drives sign-in, sign-up, sign-out and the start-up session check against a scripted connection,
 * with no backend involved. A test makes a call, inspects the request recorded in line->sent,
 * supplies a reply with Answer or a failure with Fail, and then calls Pump, which is when the
 * network object acts on it. Results are read from the network object, the saved user and the
 * secure store. Request indexes start again at 0 after each Open, which is why the looping tests
 * can address their request as number 0.
 */
#include "NetworkFixture.h"
#include "online/SocialSignIn.h"

namespace lantaro {
namespace {

using SignIn = NetworkFixture;

TEST_F(SignIn, ASignInStoresTheSessionSecretlyAndReadsTheAccountsCopyAndFriends) {
    int logins = 0;
    // Declared after the counter its lambda refers to, so it is destroyed first.
    Subscription counted = NetworkManager::OnLoginEvent().Subscribe([&] { ++logins; });
    network().SignIn("ann", "pw1");
    ASSERT_EQ(line->sent.size(), 1u);
    EXPECT_EQ(Call(0), "POST /login");
    EXPECT_EQ(line->Body(0), (nlohmann::json{{"username", "ann"}, {"password", "pw1"}}));
    EXPECT_FALSE(network().IsLoggedIn());  // nothing before the answer is pumped in

    line->Answer(0, 200, User("u1", "ann"));
    // A reply that has arrived changes nothing until Pump runs, so the game sees its login state
    // change only at that point.
    EXPECT_FALSE(network().IsLoggedIn());
    network().Pump();
    EXPECT_TRUE(network().IsLoggedIn());
    EXPECT_TRUE(SocialSignIn::Of(*world).IsSignedIn());
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(saved().UserID, "u1");
    EXPECT_EQ(network().account().friendCode, "ABCD2345");
    EXPECT_EQ(secure->saved().at(session_token::kKey),
              MemoryPreferencesStore::Value("r:u1-session"));
    // One login sets off two further reads. They are counted instead of indexed, so the test does
    // not depend on their order.
    EXPECT_EQ(Count("POST /functions/progress"), 1u);
    EXPECT_EQ(Count("POST /functions/friends"), 1u);
    EXPECT_EQ(line->Header(line->sent.size() - 1, "X-Parse-Session-Token"), "r:u1-session");
    // The word "session" is part of the token "r:u1-session", so the first check catches the token
    // as well as any line that merely mentions it.
    for (const std::string& text : log->Texts()) {
        EXPECT_EQ(text.find("session"), std::string::npos) << text;
        EXPECT_EQ(text.find("pw1"), std::string::npos) << text;
    }
}

TEST_F(SignIn, ARefusedOrUnansweredSignInLeavesTheGameOffline) {
    struct Case {
        const char* name;
        long status;  // 0: no answer
        const char* logged;
    };
    for (const Case c :
         {Case{"refused", 404, "Authentification error : Invalid username/password."},
          Case{"down", 0,
               "Authentification error : the backend did not answer (Connection "
               "refused)"}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a game with an empty store and an empty request list; otherwise the
        // second case would answer the first one's request.
        Open(std::make_unique<MemoryPreferencesStore>());
        // Cleared by hand so that the emptiness check below speaks of this attempt alone.
        saved().UserID = "";
        network().SignIn("ann", "wrong");
        if (c.status) {
            line->Answer(0, c.status, {{"code", 101}, {"error", "Invalid username/password."}});
        } else {
            line->Fail(0);
        }
        network().Pump();
        EXPECT_FALSE(network().IsLoggedIn());
        EXPECT_TRUE(saved().UserID.empty());
        EXPECT_TRUE(log->Contains(c.logged)) << ::testing::PrintToString(log->Texts());
        EXPECT_EQ(line->sent.size(), 1u);  // no retry
    }
}

TEST_F(SignIn, ASignUpReadsTheNewAccountBeforeSigningIn) {
    network().SignUp("bob", "pw2");
    EXPECT_EQ(Call(0), "POST /users");
    // The sign-up reply holds an id and a token but no name, so the account has to be fetched with
    // that token before the login counts.
    line->Answer(0, 201, {{"objectId", "u2"}, {"sessionToken", "r:new"}});
    network().Pump();
    EXPECT_FALSE(network().IsLoggedIn());
    EXPECT_EQ(Call(1), "GET /users/me");
    EXPECT_EQ(line->Header(1, "X-Parse-Session-Token"), "r:new");
    line->Answer(1, 200, User("u2", "bob"));
    network().Pump();
    EXPECT_TRUE(network().IsLoggedIn());
    EXPECT_EQ(network().account().name, "bob");
    EXPECT_EQ(saved().UserID, "u2");
}

TEST_F(SignIn, AnAnswerWithoutAUsableAccountIsRefused) {
    // In turn: an id that is not a plain identifier, an account with no session token, and a reply
    // that is not an object. Status 200 alone is not enough, and nothing may be stored from them.
    for (const nlohmann::json& user :
         {nlohmann::json{{"objectId", "../x"}, {"sessionToken", "r:1"}},
          nlohmann::json{{"objectId", "u1"}}, nlohmann::json::array()}) {
        SCOPED_TRACE(user.dump());
        Open(std::make_unique<MemoryPreferencesStore>());
        network().SignIn("ann", "pw");
        line->Answer(0, 200, user);
        network().Pump();
        EXPECT_FALSE(network().IsLoggedIn());
        EXPECT_TRUE(saved().UserID.empty());
        EXPECT_FALSE(secure->HasKey(session_token::kKey));
    }
}

TEST_F(SignIn, SigningOutClearsTheUserAndTheSessionAndEndsTheBackendsSession) {
    SignInAs("u1");
    int logouts = 0;
    Subscription counted = NetworkManager::OnLogoutEvent().Subscribe([&] { ++logouts; });
    network().SignOut();
    // No reply is given and Pump is not called: the local state is cleared at once, while the
    // request still carries the token that was just dropped.
    EXPECT_EQ(LastCall(), "POST /logout");
    EXPECT_EQ(line->Header(line->sent.size() - 1, "X-Parse-Session-Token"), "r:u1-session");
    EXPECT_FALSE(network().IsLoggedIn());
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(saved().UserID.empty());
    EXPECT_FALSE(secure->saved().contains(session_token::kKey));
    EXPECT_TRUE(NetworkManager::friendsManager().friends().empty());
}

// A game opened again with the session its last run kept.
struct StartUpCase {
    const char* name;
    long status;  // of GET /users/me; 0: no answer
    bool signedIn, sessionKept;
};

// A refusal proves the session is no good, so it is deleted. Silence proves nothing about it, so
// the player is signed out for this run but the token stays for the next one.
TEST_F(SignIn, TheStartUpCheckUsesTheKeptSessionAndForgetsOnlyARefusedOne) {
    for (const StartUpCase c :
         {StartUpCase{"confirmed", 200, true, true}, StartUpCase{"refused", 400, false, false},
          StartUpCase{"down", 0, false, true}}) {
        SCOPED_TRACE(c.name);
        auto store = std::make_unique<MemoryPreferencesStore>();
        // The token must be in the store before Open takes it over, because opening the game is
        // what sends the check.
        session_token::Write(*store, "r:u1-session");
        store->Save();
        Open(std::move(store));
        ASSERT_EQ(line->sent.size(), 1u);
        EXPECT_EQ(Call(0), "GET /users/me");
        EXPECT_EQ(line->Header(0, "X-Parse-Session-Token"), "r:u1-session");
        if (c.status) {
            line->Answer(0, c.status,
                         c.status == 200
                             ? User("u1", "ann")
                             : nlohmann::json{{"code", 209}, {"error", "Invalid session token"}});
        } else {
            line->Fail(0);
        }
        network().Pump();
        EXPECT_EQ(network().IsLoggedIn(), c.signedIn);
        EXPECT_EQ(secure->HasKey(session_token::kKey), c.sessionKept);
    }
}

// The fixture has already opened the game without a session, so there is nothing to call first.
TEST_F(SignIn, WithoutAKeptSessionTheStartUpCheckAsksNothing) {
    EXPECT_TRUE(line->sent.empty());
    EXPECT_FALSE(network().busy());
}

}  // namespace
}  // namespace lantaro
