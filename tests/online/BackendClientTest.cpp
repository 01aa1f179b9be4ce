/*
 * Checks BackendClient without a network. The client sends through a FakeTransport, and the test
 * reads the recorded requests and queues answers through the FakeLine it shares with that
 * transport. An answer waits in the line until Drain hands it to the callback given with the call.
 * ReadReply and IsUsableAddress need no client and are checked with tables of cases.
 */
#include <gtest/gtest.h>

#include "FakeTransport.h"
#include "online/BackendClient.h"

namespace lantaro {
namespace {

constexpr const char* kBase = "http://127.0.0.1:1337/parse";

// The line is declared before the client because members are built in that order and the transport
// takes its share of the line. The slash added to the base tests the joining: if it were kept, the
// first call would read "POST //login".
struct ClientFixture : ::testing::Test {
    std::shared_ptr<FakeLine> line = std::make_shared<FakeLine>();
    BackendClient client{std::make_unique<FakeTransport>(line), std::string(kBase) + "/"};
    std::vector<BackendReply> replies;
    BackendClient::Callback Keep() {
        return [this](const BackendReply& reply) { replies.push_back(reply); };
    }
};

TEST_F(ClientFixture, RequestsCarryTheApplicationIdAndTheSessionOnlyOnceSignedIn) {
    client.Call("POST", "/login", {{"username", "ann"}, {"password", "pw"}}, Keep());
    client.SetSessionToken("r:secret");
    client.CallFunction("friends", nlohmann::json::object(), Keep());
    // A null JSON value would print as the word null, so it has to be left out: the body expected
    // below is empty.
    client.Call("GET", "/users/me", nullptr, Keep());

    ASSERT_EQ(line->sent.size(), 3u);
    EXPECT_EQ(line->Call(0, kBase), "POST /login");  // the trailing slash of the base is dropped
    EXPECT_EQ(line->Header(0, "X-Parse-Application-Id"), "lantaro");
    EXPECT_EQ(line->Header(0, "X-Parse-Session-Token"), "<none>");
    EXPECT_EQ(line->Body(0)["username"], "ann");
    EXPECT_EQ(line->Call(1, kBase), "POST /functions/friends");
    EXPECT_EQ(line->Header(1, "X-Parse-Session-Token"), "r:secret");
    EXPECT_EQ(line->Call(2, kBase), "GET /users/me");
    EXPECT_TRUE(line->sent[2].request.body.empty());
}

TEST_F(ClientFixture, RepliesReachTheCallerOnlyWhenDrainedAndInTheOrderTheyCame) {
    // This callback stores an empty reply, so the one holding "b" can only have come through Keep.
    // Request 1 is answered before request 0 and "b" is expected first: arrival decides, not
    // sending.
    client.Call("GET", "/a", nullptr, [&](const BackendReply&) { replies.push_back({}); });
    client.Call("GET", "/b", nullptr, Keep());
    line->Answer(1, 200, {{"which", "b"}});
    line->Answer(0, 200, {{"which", "a"}});
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(client.pending(), 2u);

    client.Drain();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].body["which"], "b");
    EXPECT_EQ(client.pending(), 0u);
}

TEST(BackendReplies, EachAnswerIsReadAsSuccessRefusalOrSilence) {
    struct Case {
        const char* name;
        HttpResponse response;
        bool reached, ok;
        int code;
        const char* error;
    };
    // A status of 0 means that no HTTP answer came. A code or error of the wrong type falls back
    // to 0 and a text made from the status, as the 404 row shows.
    const Case cases[] = {
        {"success", {200, R"({"objectId":"x1"})", {}}, true, true, 0, ""},
        {"created", {201, R"({"objectId":"x1"})", {}}, true, true, 0, ""},
        {"refused with a code",
         {400, R"({"code":142,"error":"score out of range"})", {}},
         true,
         false,
         142,
         "score out of range"},
        {"refused without a body",
         {500, "", {}},
         true,
         false,
         0,
         "with something that is not JSON"},
        {"error of the wrong type",
         {404, R"({"code":"x","error":7})", {}},
         true,
         false,
         0,
         "the backend answered 404"},
        {"not JSON", {200, "<html>", {}}, true, false, 0, "not JSON"},
        {"no answer", {0, {}, "Connection refused"}, false, false, 0, "Connection refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BackendReply reply = ReadReply(c.response);
        EXPECT_EQ(reply.reached, c.reached);
        EXPECT_EQ(reply.ok, c.ok);
        EXPECT_EQ(reply.code, c.code);
        // Only a part of the text is looked for. An empty string is found in every text, so the
        // success rows accept whatever error holds.
        EXPECT_NE(reply.error.find(c.error), std::string::npos) << reply.error;
    }
}

TEST_F(ClientFixture, AFunctionHandsBackItsResult) {
    client.CallFunction("postScore", {{"level", 3}}, Keep());
    client.CallFunction("progress", nlohmann::json::object(), Keep());
    line->Answer(0, 200, {{"result", {{"best", 1200}}}});
    // A null result still counts as success: ok is true and the body is null.
    line->Answer(1, 200, {{"result", nullptr}});
    client.Drain();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].body["best"], 1200);
    EXPECT_TRUE(replies[1].ok);
    EXPECT_TRUE(replies[1].body.is_null());
}

// Call paths are appended to the address, so a query in it would swallow them. It also needs http
// or https, a host, and no space or line break.
TEST(BackendAddress, OnlyPlainHttpAddressesAreUsed) {
    struct Case {
        const char* url;
        bool usable;
    };
    for (const Case c : {Case{"http://127.0.0.1:1337/parse", true},
                         Case{"https://games.example/parse/", true}, Case{"http://", false},
                         Case{"ftp://host/parse", false}, Case{"file:///etc/passwd", false},
                         Case{"127.0.0.1:1337", false}, Case{"http://host/parse?x=1", false},
                         Case{"http://host/pa rse", false}, Case{"http://host/\nparse", false}}) {
        EXPECT_EQ(BackendClient::IsUsableAddress(c.url), c.usable) << c.url;
    }
}

}  // namespace
}  // namespace lantaro
