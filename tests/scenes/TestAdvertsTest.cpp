// The stand-in advert: its screen, its countdown and close button, and what it can be told.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/TestAdverts.h"

namespace lantaro {
namespace {

class TestAdvertsTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 3, .dataRoot = {}}};
    HeadlessRunner runner{world};
    TestAdverts adverts;
    std::vector<AdvertOutcome> results;

    void SetUp() override { world.log().SetSink({}); }

    void Request() {
        adverts.ShowRewarded(
            "rewardedVideo",
            std::make_shared<RewardedRequest>([this](AdvertOutcome o) { results.push_back(o); }));
    }
    // Null while no advert is on screen.
    Button* Close() {
        GameObject* close = world.scene().Find("TestAdvert/Panel/Close");
        return close ? close->GetComponent<Button>() : nullptr;
    }
};

TEST_F(TestAdvertsTest, ClosingReportsWatchedOnlyAfterTheCountdownAndOnce) {
    struct Case {
        const char* name;
        double watchedSeconds;
        AdvertOutcome outcome;
    };
    // One row closes before the countdown ends and one half a second after it. The margin keeps
    // the second clear of the exact end.
    const Case cases[] = {
        {"closed early", 2, AdvertOutcome::Skipped},
        {"watched to the end", TestAdverts::kAdvertSeconds + 0.5, AdvertOutcome::Watched}};
    for (const Case& c : cases) {
        results.clear();
        Request();
        EXPECT_TRUE(results.empty()) << c.name;
        EXPECT_TRUE(adverts.showing()) << c.name;
        runner.RunSeconds(c.watchedSeconds);
        Button* close = Close();
        ASSERT_NE(close, nullptr) << c.name;
        EXPECT_TRUE(close->Press()) << c.name;
        // Its return value is left alone; what matters is that results below holds one entry, not
        // two.
        close->Press();  // a second tap before the screen is gone
        runner.RunSeconds(0.1);
        EXPECT_EQ(results, std::vector<AdvertOutcome>{c.outcome}) << c.name;
        EXPECT_FALSE(adverts.showing()) << c.name;
    }
}

TEST_F(TestAdvertsTest, ToldOutcomesEndTheNextRequestAtOnceThenItFillsAgain) {
    for (AdvertOutcome told :
         {AdvertOutcome::NoFill, AdvertOutcome::Failed, AdvertOutcome::Skipped}) {
        results.clear();
        adverts.TellNext(told);
        // Only NoFill makes the service unready. Failed and Skipped can befall an advert that was
        // there, so it still says ready before them.
        EXPECT_EQ(adverts.IsReady("rewardedVideo"), told != AdvertOutcome::NoFill);
        Request();
        // No frame has run since the request: a told outcome is reported within the call itself,
        // and no screen opens.
        EXPECT_EQ(results, std::vector<AdvertOutcome>{told});
        EXPECT_FALSE(adverts.showing());
        // The outcome told is used up by one request, so even after NoFill the service is ready
        // again.
        EXPECT_TRUE(adverts.IsReady("rewardedVideo"));
    }
    results.clear();
    Request();
    // With nothing told, the advert opens as usual and waits to be closed.
    EXPECT_TRUE(adverts.showing());
}

// The back key closes it as the close button does.
TEST_F(TestAdvertsTest, TheBackKeyClosesTheAdvert) {
    // One second falls inside the countdown and reports Skipped; one second past its end reports
    // Watched.
    for (const double seconds : {1.0, TestAdverts::kAdvertSeconds + 1.0}) {
        results.clear();
        Request();
        runner.RunSeconds(seconds);
        world.input().Queue({.phase = Input::Phase::BackKey, .position = {}});
        runner.RunSeconds(0.2);
        EXPECT_EQ(results, std::vector<AdvertOutcome>{seconds < TestAdverts::kAdvertSeconds
                                                          ? AdvertOutcome::Skipped
                                                          : AdvertOutcome::Watched});
        EXPECT_FALSE(adverts.showing());
    }
}

}  // namespace
}  // namespace lantaro
