// Subscription tokens and changes to the subscriber list while an event is raised.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Event.h"

namespace lantaro {
namespace {

struct EventTest : ::testing::Test {
    Event<int> event;
    std::vector<std::string> calls;

    // Adds a handler that writes its name and the raised value, such as "a1". The caller must keep
    // the returned token, since the subscription ends with it. The handler points to the fixture,
    // which outlives the tokens held in a test's local variables.
    Subscription Record(std::string name) {
        return event.Subscribe(
            [this, name](int value) { calls.push_back(name + std::to_string(value)); });
    }
};

// The first raise misses b, which has been reset, the second also reaches d while its token is in
// scope, and the third finds e in place of c. The two subscribers left are a and e.
TEST_F(EventTest, TokenUnsubscribesExactlyItsOwnHandler) {
    Subscription a = Record("a");
    Subscription b = Record("b");
    Subscription c = Record("c");
    b.Reset();
    event.Raise(1);
    {
        Subscription scoped = Record("d");
        event.Raise(2);
    }
    c = Record("e");  // replacing a token drops what it held
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1", "a2", "c2", "d2", "a3", "e3"}));
    EXPECT_EQ(event.subscriberCount(), 2u);
    EXPECT_FALSE(b.active());
}

TEST_F(EventTest, MovedTokenStillOwnsTheSubscription) {
    Subscription a = Record("a");
    Subscription moved = std::move(a);
    a.Reset();  // the moved-from token holds nothing
    event.Raise(1);
    moved.Reset();
    event.Raise(2);
    EXPECT_EQ(calls, std::vector<std::string>{"a1"});
}

// The second handler is still subscribed when the raise begins and is dropped before its turn, so
// it must be skipped while the third is still called. On the next raise the same Reset meets an
// empty token and does nothing.
TEST_F(EventTest, HandlerUnsubscribedDuringRaiseIsNotCalledAfterwards) {
    Subscription second;
    Subscription first = event.Subscribe([&](int) {
        calls.push_back("first");
        second.Reset();
    });
    second = Record("second");
    Subscription third = Record("third");
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third1", "first", "third2"}));
}

TEST_F(EventTest, HandlerUnsubscribingItselfDuringRaiseIsSafe) {
    // Declared before it is assigned, so that the handler can capture the token that holds it.
    Subscription self;
    self = event.Subscribe([&](int) {
        calls.push_back("once");
        self.Reset();
    });
    Subscription after = Record("after");
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "after1", "after2"}));
}

// Each raise adds one more "new" handler. The one added in the first raise is called in the
// second, and the one added in the second is never called, so "new2" appears once.
TEST_F(EventTest, HandlerSubscribedDuringRaiseWaitsForTheNextRaise) {
    std::vector<Subscription> added;
    Subscription adder = event.Subscribe([&](int value) {
        calls.push_back("adder" + std::to_string(value));
        added.push_back(Record("new"));  // grows the list while it is walked
    });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder1", "adder2", "new2"}));
}

// A token learns that its event has gone: it stops being active, and resetting it afterwards must
// not reach into the destroyed event.
TEST(EventLifetimeTest, TokenOutlivingItsEventIsSafe) {
    Subscription token;
    {
        Event<> event;
        token = event.Subscribe([] {});
        EXPECT_TRUE(token.active());
    }
    EXPECT_FALSE(token.active());
    token.Reset();
}

// The first handler destroys the event in the middle of its raise. The raise must still reach the
// second handler, so what it walks over has to outlive the Event object.
TEST(EventLifetimeTest, HandlerMayDestroyTheEventBeingRaised) {
    auto event = std::make_unique<Event<>>();
    int later = 0;
    Subscription destroyer = event->Subscribe([&] { event.reset(); });
    Subscription next = event->Subscribe([&] { ++later; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace lantaro
