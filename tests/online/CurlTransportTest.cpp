/*
 * Runs CurlTransport over real sockets, mostly against a LoopbackServer with a canned answer. Send
 * returns a ticket, and the result is collected by alternating WaitForFinished and TakeFinished
 * until it shows up. A failed request comes back the same way, with status 0, so one path serves
 * both outcomes.
 */
#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "online/CurlTransport.h"

namespace lantaro {
namespace {

using namespace std::chrono_literals;

// Waits for the one response of a request, as the game's frames would collect it.
std::pair<HttpTransport::Ticket, HttpResponse> OneResponse(HttpTransport& transport) {
    // At most 100 waits of 100 ms, so about ten seconds pass before the test fails instead of
    // hanging.
    for (int tries = 0; tries < 100; ++tries) {
        transport.WaitForFinished(100ms);
        HttpTransport::Finished finished = transport.TakeFinished();
        if (!finished.empty()) {
            EXPECT_EQ(finished.size(), 1u);
            return finished.front();
        }
    }
    // The ASSERT macros return without a value and cannot be used in a function that returns one,
    // so the failure is recorded and an empty pair handed back.
    ADD_FAILURE() << "no response came";
    return {};
}

TEST(CurlTransport, AnAnswerComesBackToTheCallerWithItsTicket) {
    const std::string body = R"({"objectId":"abc"})";
    LoopbackServer server(
        "HTTP/1.1 201 Created\r\nContent-Type: application/json\r\n"
        "Content-Length: " +
        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    CurlTransport transport;
    EXPECT_TRUE(transport.TakeFinished().empty());
    const auto ticket = transport.Send({.method = "POST",
                                        .url = server.url("/parse/users"),
                                        .headers = {{"X-Parse-Application-Id", "lantaro"}},
                                        .body = R"({"username":"ann"})"});
    const auto [answered, response] = OneResponse(transport);
    EXPECT_EQ(answered, ticket);
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, body);
    // These checks must stay below OneResponse: the server answers only after reading the whole
    // request, so by now its text is complete.
    EXPECT_NE(server.received().find("POST /parse/users HTTP/1.1"), std::string::npos);
    EXPECT_NE(server.received().find("X-Parse-Application-Id: lantaro"), std::string::npos);
    EXPECT_NE(server.received().find(R"({"username":"ann"})"), std::string::npos);
}

TEST(CurlTransport, ABackendThatIsDownOrSilentEndsInAFailureNotAHang) {
    struct Case {
        const char* name;
        bool listening;
    };
    // Down: the connection is refused. Silent: the server listens but, its answer being empty,
    // says nothing, so the total limit of 300 ms has to end the request.
    for (const Case c : {Case{"down", false}, Case{"silent", true}}) {
        SCOPED_TRACE(c.name);
        std::optional<LoopbackServer> server;
        std::string url = "http://127.0.0.1:9/parse/login";  // the discard port: nothing there
        if (c.listening) {
            server.emplace("");
            url = server->url("/parse/login");
        }
        CurlTransport transport(CurlTransport::Limits{.connectMillis = 300, .totalMillis = 300});
        transport.Send({.method = "POST", .url = url, .headers = {}, .body = "{}"});
        const auto [ticket, response] = OneResponse(transport);
        EXPECT_EQ(response.status, 0);
        EXPECT_FALSE(response.error.empty());
    }
}

TEST(CurlTransport, OnlyHttpIsSpoken) {
    CurlTransport transport;
    transport.Send({.method = "GET", .url = "file:///etc/hostname", .headers = {}, .body = {}});
    const auto [ticket, response] = OneResponse(transport);
    EXPECT_EQ(response.status, 0);
    // A file transfer has no HTTP status either, so it is the empty body that shows nothing was
    // read.
    EXPECT_TRUE(response.body.empty());
}

TEST(CurlTransport, RequestsAreAnsweredInTheOrderSent) {
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
    // Two servers, because each takes a single connection.
    LoopbackServer first(answer);
    LoopbackServer second(answer);
    CurlTransport transport;
    const auto a =
        transport.Send({.method = "GET", .url = first.url("/a"), .headers = {}, .body = {}});
    const auto b =
        transport.Send({.method = "GET", .url = second.url("/b"), .headers = {}, .body = {}});
    std::vector<HttpTransport::Ticket> order;
    // The responses may come in one batch or in two. If one never comes the loop still ends, and
    // the comparison below fails.
    for (int tries = 0; tries < 100 && order.size() < 2; ++tries) {
        transport.WaitForFinished(100ms);
        for (const auto& [ticket, response] : transport.TakeFinished()) {
            EXPECT_EQ(response.status, 200);
            order.push_back(ticket);
        }
    }
    EXPECT_EQ(order, (std::vector<HttpTransport::Ticket>{a, b}));
}

}  // namespace
}  // namespace lantaro
