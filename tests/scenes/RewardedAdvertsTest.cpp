// The economy's rewarded and interstitial adverts over a level, through fake services that
// report whenever the test says: which service is asked, what each request grants, and when.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "level/LevelManager.h"
#include "platform/AdvertServices.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"
#include "scenes/GameScene.h"
#include "scenes/PlainTestLevel.h"

namespace lantaro {
namespace {

// Keeps every request for the test to finish; ready for the placements it is told.
class FakeService final : public AdvertService {
  public:
    // The transparent std::less<> lets contains() take a string_view without building a string.
    std::set<std::string, std::less<>> ready;
    std::vector<std::string> asked;
    // Holding the shared pointers keeps each request alive, so a test can finish it late, twice or
    // out of order. Clearing asked leaves this list alone, so the two need not match in length.
    std::vector<std::shared_ptr<RewardedRequest>> requests;
    std::vector<std::string> interstitials;

    std::string_view name() const override { return "fake"; }
    bool IsReady(std::string_view placement) override { return ready.contains(placement); }
    void ShowRewarded(std::string_view placement,
                      std::shared_ptr<RewardedRequest> request) override {
        asked.emplace_back(placement);
        requests.push_back(std::move(request));
    }
    bool ShowInterstitial(std::string_view placement) override {
        interstitials.emplace_back(placement);
        // Reports every interstitial as shown, which the economy's interstitialsShown count relies
        // on.
        return true;
    }
};

// Two fakes stand behind the economy: video answers for VideoAds and mobile for AdMob. Neither
// finishes a request by itself, so whatever is granted follows from a Finish() call in the test.
// Video starts with nothing ready, so unless a test fills its ready set, every rewarded request
// ends up at mobile.
class RewardedAdvertsTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 3, .dataRoot = {}}};
    HeadlessRunner runner{world};
    LevelManager* lm = nullptr;
    std::shared_ptr<FakeService> video = std::make_shared<FakeService>();
    std::shared_ptr<FakeService> mobile = std::make_shared<FakeService>();

    void SetUp() override {
        world.log().SetSink({});
        world.screen().width = 720;
        world.screen().height = 1280;
        world.resources().AddText("Levels/1", kPlainTestLevel);
        // The fakes go in before the scene is built, so that no part of it can meet other
        // services.
        AdvertServices::Of(world).Install(video, mobile);
        lm = &BuildGameScene(world);
        GamePlayerPrefsData::Instance().SetOpenLevel(1);
        lm->SetGameStatus(GameState::PrepareGame);
        ASSERT_TRUE(runner.RunUntil([&] { return lm->gameStatus() == GameState::Playing; }, 10));
        // The unit names are what mobile sees as its placement, so the tests can look for them in
        // asked and interstitials.
        economy().admobRewardedUIDAndroid = "rewarded-unit";
        economy().admobUIDAndroid = "interstitial-unit";
        // Known balances to measure grants against: 20 gems become 25 after one gem reward, and 2
        // lives leave room for a refill.
        economy().SetGems(20);
        economy().SetLife(2);
    }

    static InitScript& economy() { return InitScript::Instance(); }
    // False both for a popup that no longer exists and for one that is there but hidden.
    static bool Shown(const Handle<GameObject>& popup) { return popup && popup->activeSelf(); }
    // The request the last asked service holds.
    std::shared_ptr<RewardedRequest> Last(FakeService& service) {
        return service.requests.empty() ? nullptr : service.requests.back();
    }
};

TEST_F(RewardedAdvertsTest, RequestsAlternateAndTheVideoServiceFallsBackWhenNothingIsReady) {
    struct Case {
        const char* name;
        std::set<std::string, std::less<>> videoReady;
        std::vector<std::string> videoAsked;   // after two requests
        std::vector<std::string> mobileAsked;  // after two requests
    };
    // With the counter at 0 the turn is video's, at 1 it is mobile's. In the last row video has
    // nothing ready on its turn, so mobile is asked twice and video not at all.
    const Case cases[] = {
        {"first placement ready", {"rewardedVideo"}, {"rewardedVideo"}, {"rewarded-unit"}},
        {"second placement ready", {"rewardedVideoZone"}, {"rewardedVideoZone"}, {"rewarded-unit"}},
        {"nothing ready", {}, {}, {"rewarded-unit", "rewarded-unit"}},
    };
    for (const Case& c : cases) {
        video->asked.clear();
        mobile->asked.clear();
        video->ready = c.videoReady;
        // Puts the turn back to video, so that each row starts from the same place.
        economy().adSourceCounter = 0;
        economy().ShowRewardedAds(RewardedAdsType::GetGems);
        EXPECT_EQ(economy().LastAdSource, c.videoAsked.empty() ? InitScript::AdSourceType::AdMob
                                                               : InitScript::AdSourceType::VideoAds)
            << c.name;
        economy().ShowRewardedAds(RewardedAdsType::GetGems);
        EXPECT_EQ(economy().LastAdSource, InitScript::AdSourceType::AdMob) << c.name;
        EXPECT_EQ(video->asked, c.videoAsked) << c.name;
        EXPECT_EQ(mobile->asked, c.mobileAsked) << c.name;
        // A turn that fell back to the other service still counts as one, so two requests make 2
        // in every row.
        EXPECT_EQ(economy().adSourceCounter, 2) << c.name;
    }
    // The counter went on over a turn with nothing ready: the third request tries video first.
    video->ready = {"rewardedVideo"};
    video->asked.clear();
    economy().ShowRewardedAds(RewardedAdsType::GetGems);
    EXPECT_EQ(video->asked, std::vector<std::string>{"rewardedVideo"});
}

TEST_F(RewardedAdvertsTest, EachRequestGrantsItsOwnRewardOnceWhateverOrderTheyEndIn) {
    video->ready = {"rewardedVideo"};
    // The first request goes to video, which is ready, and the second to mobile, so the two are
    // open at the same time in different services.
    economy().ShowRewardedAds(RewardedAdsType::GetLifes);
    economy().ShowRewardedAds(RewardedAdsType::GetGems);
    const auto lives = Last(*video);
    const auto gems = Last(*mobile);
    ASSERT_TRUE(lives && gems);
    // This field is shared and already names the later request. A grant that read it on finishing
    // would give gems for the lives advert.
    ASSERT_EQ(economy().currentReward, RewardedAdsType::GetGems);

    // The later request ends first; the earlier still grants lives, not what was asked last.
    gems->Finish(AdvertOutcome::Watched);
    // 20 + 5 gems, with the 2 lives untouched.
    EXPECT_EQ(economy().Gems(), 25);
    EXPECT_EQ(economy().Life(), 2);
    lives->Finish(AdvertOutcome::Watched);
    // The lives reward fills up to the cap instead of adding a fixed number.
    EXPECT_EQ(economy().Life(), economy().CapOfLife);
    EXPECT_EQ(economy().Gems(), 25);
    EXPECT_TRUE(Shown(CanvasGlobal::Instance().UIReward));

    // Repeated and late events of both grant nothing more.
    economy().SetLife(1);
    gems->Finish(AdvertOutcome::Watched);
    lives->Finish(AdvertOutcome::Watched);
    EXPECT_EQ(economy().Gems(), 25);
    EXPECT_EQ(economy().Life(), 1);
    // The shop counters go up with the grant, so they too must stay at one each.
    EXPECT_EQ(GamePlayerPrefsData::Instance().GemShopCounter, 1);
    EXPECT_EQ(GamePlayerPrefsData::Instance().LifeShopRefillCounter, 1);
}

TEST_F(RewardedAdvertsTest, OnlyAnAdvertWatchedToTheEndGrantsAndNoVideoIsTold) {
    struct Case {
        const char* name;
        AdvertOutcome outcome;
        bool toldNoVideo;
    };
    const Case cases[] = {{"skipped", AdvertOutcome::Skipped, false},
                          {"failed", AdvertOutcome::Failed, true},
                          {"no fill", AdvertOutcome::NoFill, true}};
    for (const Case& c : cases) {
        // A row before may have left the popup open, which would make the next row's check
        // meaningless.
        CanvasGlobal::Instance().UINoVideo->SetActive(false);
        economy().ShowRewardedAds(RewardedAdsType::GetGems);
        // Video has nothing ready, so whichever service's turn it is, the request lands at mobile.
        Last(*mobile)->Finish(c.outcome);
        EXPECT_EQ(economy().Gems(), 20) << c.name;
        EXPECT_EQ(GamePlayerPrefsData::Instance().GemShopCounter, 0) << c.name;
        EXPECT_EQ(Shown(CanvasGlobal::Instance().UINoVideo), c.toldNoVideo) << c.name;
        EXPECT_FALSE(Shown(CanvasGlobal::Instance().UIReward)) << c.name;
    }
}

TEST_F(RewardedAdvertsTest, AContinueIsGrantedOnlyWhileTheOfferItWasAskedInIsOpen) {
    // Taken before the offer, so that the moves added by the continue can be told from those the
    // level had.
    const int moves = lm->Limit();
    // Watched while the offer is open: more moves and play resumes.
    lm->SetGameStatus(GameState::PreFailed);
    economy().ShowRewardedAds(RewardedAdsType::GetGoOn);
    Last(*mobile)->Finish(AdvertOutcome::Watched);
    EXPECT_EQ(lm->gameStatus(), GameState::Playing);
    EXPECT_EQ(lm->Limit(), moves + lm->ExtraFailedMoves);
    EXPECT_EQ(lm->continueWatchAdsCount, 1);

    // Ended after the player left the offer: nothing.
    lm->SetGameStatus(GameState::PreFailed);
    economy().ShowRewardedAds(RewardedAdsType::GetGoOn);
    // Kept aside because the advert ends only after the status has moved on to GameOver.
    const auto left = Last(*mobile);
    lm->SetGameStatus(GameState::GameOver);
    left->Finish(AdvertOutcome::Watched);
    EXPECT_EQ(lm->gameStatus(), GameState::GameOver);
    // Still 1: an advert that grants nothing must not use up a continue either.
    EXPECT_EQ(lm->continueWatchAdsCount, 1);

    // Ended in a later offer than its own: nothing; the later offer's own advert continues.
    lm->SetGameStatus(GameState::PreFailed);
    economy().ShowRewardedAds(RewardedAdsType::GetGoOn);
    const auto stale = Last(*mobile);
    // Going back to Playing and failing again opens a second offer. The status is PreFailed both
    // times, so it cannot tell the offers apart; the request has to remember which one it belongs
    // to.
    lm->SetGameStatus(GameState::Playing);
    lm->SetGameStatus(GameState::PreFailed);
    economy().ShowRewardedAds(RewardedAdsType::GetGoOn);
    const auto current = Last(*mobile);
    // The moves now include those from the first continue, so the count is taken afresh.
    const int before = lm->Limit();
    stale->Finish(AdvertOutcome::Watched);
    EXPECT_EQ(lm->gameStatus(), GameState::PreFailed);
    EXPECT_EQ(lm->Limit(), before);
    current->Finish(AdvertOutcome::Watched);
    EXPECT_EQ(lm->gameStatus(), GameState::Playing);
    EXPECT_EQ(lm->Limit(), before + lm->ExtraFailedMoves);
    // Of the four adverts asked for here only the first and the last granted, hence 2.
    EXPECT_EQ(lm->continueWatchAdsCount, 2);
}

TEST_F(RewardedAdvertsTest, TheInterstitialTableShowsOnEveryNthEntryOfItsState) {
    using AdType = InitScript::AdType;
    economy().adsEvents = {
        {.gameEvent = GameState::GameOver, .adType = AdType::AdmobInterstitial, .everyLevel = 3},
        {.gameEvent = GameState::Win, .adType = AdType::VideoAdsVideo, .everyLevel = 1},
        {.gameEvent = GameState::Pause, .adType = AdType::AdmobInterstitial},
        {.gameEvent = GameState::Pause, .adType = AdType::ChartboostInterstitial, .everyLevel = 1}};
    std::vector<std::size_t> shownAfter;
    // Seven entries with a row of every 3: the advert shows at the 3rd and the 6th, so the running
    // total reads 0, 0, 1, 1, 1, 2, 2.
    for (int entry = 1; entry <= 7; ++entry) {
        economy().CheckAdsEvents(GameState::GameOver);
        shownAfter.push_back(mobile->interstitials.size());
    }
    EXPECT_EQ(shownAfter, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(mobile->interstitials.front(), "interstitial-unit");

    // Plain video: "video" when ready, else "defaultZone", else nothing.
    video->ready = {"defaultZone"};
    economy().CheckAdsEvents(GameState::Win);
    video->ready = {};
    // The second win finds nothing ready, so the list keeps its single entry from the first.
    economy().CheckAdsEvents(GameState::Win);
    EXPECT_EQ(video->interstitials, std::vector<std::string>{"defaultZone"});

    // A row of 0 and the third network never show; every row counts its entries.
    economy().CheckAdsEvents(GameState::Pause);
    EXPECT_EQ(mobile->interstitials.size(), 2u);
    // One entry into Pause raises both of its rows, though neither shows an advert.
    EXPECT_EQ(economy().adsEvents[2].calls, 1);
    EXPECT_EQ(economy().adsEvents[3].calls, 1);
    // Two from the GameOver row and one from the Win row.
    EXPECT_EQ(economy().interstitialsShown, 3);
}

}  // namespace
}  // namespace lantaro
