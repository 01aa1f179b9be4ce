// A rewarded request's result runs once, with the first outcome, however the service reports.
#include <gtest/gtest.h>

#include <vector>

#include "platform/RewardedRequest.h"

namespace lantaro {
namespace {

// Feeds a request several outcomes in a row and checks that its callback gets the first one alone.
// Finish tells by its return value whether a report was taken, and outcome keeps the one that was.
// A new request is built for each case, since a finished one cannot be used again.
TEST(RewardedRequestTest, OnlyTheFirstReportReachesTheResult) {
    struct Case {
        const char* name;
        std::vector<AdvertOutcome> reports;
    };
    const Case cases[] = {
        {"watched twice", {AdvertOutcome::Watched, AdvertOutcome::Watched}},
        {"skipped, then a late reward", {AdvertOutcome::Skipped, AdvertOutcome::Watched}},
        {"failed, then watched", {AdvertOutcome::Failed, AdvertOutcome::Watched}},
        {"no fill thrice", {AdvertOutcome::NoFill, AdvertOutcome::NoFill, AdvertOutcome::NoFill}},
    };
    for (const Case& c : cases) {
        std::vector<AdvertOutcome> results;
        RewardedRequest request([&](AdvertOutcome outcome) { results.push_back(outcome); });
        EXPECT_FALSE(request.finished()) << c.name;
        EXPECT_TRUE(request.Finish(c.reports.front())) << c.name;
        for (std::size_t i = 1; i < c.reports.size(); ++i) {
            EXPECT_FALSE(request.Finish(c.reports[i])) << c.name;
        }
        EXPECT_EQ(results, std::vector<AdvertOutcome>{c.reports.front()}) << c.name;
        EXPECT_EQ(request.outcome(), c.reports.front()) << c.name;
    }
}

TEST(RewardedRequestTest, AReportFromInsideTheResultIsIgnored) {
    int results = 0;
    // The callback needs the request's address, which is known only once the request is built, so
    // self must be set before Finish is called.
    RewardedRequest* self = nullptr;
    RewardedRequest request([&](AdvertOutcome) {
        ++results;
        // The inner report is refused while the outer one is still running its callback, so the
        // request must count as finished before it calls out. Otherwise the callback would call
        // itself again.
        EXPECT_FALSE(self->Finish(AdvertOutcome::Watched));
    });
    self = &request;
    request.Finish(AdvertOutcome::Watched);
    EXPECT_EQ(results, 1);
}

}  // namespace
}  // namespace lantaro
