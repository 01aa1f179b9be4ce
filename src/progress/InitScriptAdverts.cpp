/*
 * Runs the adverts and hands out what they earn. A rewarded request pauses the music, picks a
 * service by turn and passes along a callback; RewardedFinished() receives the outcome and runs
 * the reward only for a watched advert. Interstitials take another path: CheckAdsEvents() counts
 * entries into game states and shows an advert when a schedule row falls due. The same count,
 * stateEntries_, tells whether a continue reward still belongs to the offer it was asked from.
 */
#include <memory>

#include "audio/MusicBase.h"
#include "level/LevelManager.h"
#include "platform/AdvertServices.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/AnimationManager.h"
#include "progress/CanvasGlobal.h"
#include "progress/InitScript.h"
#include "progress/RewardIcon.h"

namespace lantaro {

namespace {

std::string StateText() {
    const LevelManager* manager = LevelManager::THIS();
    return manager ? std::string(GameStateName(manager->gameStatus())) : "none";
}

// The icon is set up before the popup is shown; `gems` is ignored for a life reward.
void ShowReward(bool lives, int gems) {
    const Handle<GameObject>& popup = CanvasGlobal::Instance().UIReward;
    if (GameObject* reward = popup.get()) {
        if (RewardIcon* icon = reward->GetComponent<RewardIcon>()) {
            lives ? icon->ShowLifeReward() : icon->ShowGemReward(gems);
        }
    }
    CanvasGlobal::Show(popup);
}

// Through its controller, so it closes as the player would close it.
void CloseShop(const Handle<GameObject>& shop) {
    GameObject* popup = shop.get();
    if (popup && popup->activeSelf()) {
        if (AnimationManager* manager = popup->GetComponent<AnimationManager>()) {
            manager->CloseMenu();
        }
    }
}

}  // namespace

void InitScript::ShowRewardedAds(RewardedAdsType reward) {
    currentReward = reward;
    // The reward and the entry count are captured by value, so a later request cannot change what
    // this advert grants. If the count is 7 now and another state is entered meanwhile, it reads 8
    // at the end and a continue is refused.
    const int offer = stateEntries_;
    RequestRewarded([reward, offer] { InitScript::Instance().CheckRewardedAds(reward, offer); });
}

void InitScript::ShowRewardedAds(std::function<void()> watched) {
    RequestRewarded(std::move(watched));
}

void InitScript::RequestRewarded(std::function<void()> watched) {
    World& world = World::Current();
    // Paused until the advert ends. RewardedFinished() resumes the music when the advert was not
    // watched; after a watched one that is left to `watched`.
    MusicBase::Instance().Pause();
    auto request = std::make_shared<RewardedRequest>([watched](AdvertOutcome outcome) {
        InitScript::Instance().RewardedFinished(outcome, watched);
    });
    AdvertServices& services = AdvertServices::Of(world);
    // The first request has turn 0 and tries the video service; the next has turn 1 and goes
    // straight to the mobile service. A fallback uses up no extra turn.
    const int turn = adSourceCounter++;
    if (turn % 2 == 0) {
        world.log().Info("Rewarded advert from the video-advert service, state " + StateText());
        LastAdSource = AdSourceType::VideoAds;
        // This call also sets rewardedVideoZone, which the next line passes on, so it has to come
        // first.
        if (GetRewardedVideoAdsReady()) {
            services.videoAds().ShowRewarded(rewardedVideoZone, std::move(request));
            return;
        }
    }
    world.log().Info("Rewarded advert from the mobile-ads service, state " + StateText());
    LastAdSource = AdSourceType::AdMob;
    AdvertService& mobile = services.mobileAds();
    // Readiness only picks the log text here: the request goes out either way, as this is the last
    // service tried.
    world.log().Info(mobile.IsReady(admobRewardedUIDAndroid)
                         ? "AdMob Rewarded Video is Loaded"
                         : "AdMob Rewarded Video is NOT Loaded");
    mobile.ShowRewarded(admobRewardedUIDAndroid, std::move(request));
}

bool InitScript::GetRewardedVideoAdsReady() {
    AdvertService& video = AdvertServices::Of(World::Current()).videoAds();
    rewardedVideoZone = "rewardedVideo";
    if (video.IsReady(rewardedVideoZone)) {
        return true;
    }
    // The second name stays in rewardedVideoZone even when neither placement is ready.
    rewardedVideoZone = "rewardedVideoZone";
    return video.IsReady(rewardedVideoZone);
}

void InitScript::RewardedFinished(AdvertOutcome outcome, const std::function<void()>& watched) {
    World::Current().log().Info("Rewarded advert " + std::string(AdvertOutcomeName(outcome)));
    if (outcome == AdvertOutcome::Watched) {
        watched();
        return;
    }
    // A skipped advert did play, so the player is not told that there was no video.
    if (outcome != AdvertOutcome::Skipped) {
        CanvasGlobal::Show(CanvasGlobal::Instance().UINoVideo);
    }
    MusicBase::Instance().Resume();
}

void InitScript::CheckRewardedAds(RewardedAdsType reward, int offer) {
    switch (reward) {
        case RewardedAdsType::GetLifes:
            GrantLifeRefillAdvert();
            ShowReward(true, 0);
            CloseShop(CanvasGlobal::Instance().UILiveShop);
            MusicBase::Instance().Resume();
            return;
        case RewardedAdsType::GetGems:
            GrantFreeGemAdvert();
            ShowReward(false, rewardedGems);
            CloseShop(CanvasGlobal::Instance().UIGemsShop);
            MusicBase::Instance().Resume();
            return;
        case RewardedAdsType::GetGoOn:
            // A granted continue starts the match music itself, so the paused music is resumed
            // only on refusal.
            if (!GrantContinue(offer)) {
                MusicBase::Instance().Resume();
            }
            return;
    }
}

bool InitScript::GrantContinue(int offer) {
    LevelManager* manager = LevelManager::THIS();
    GameObject* popup = CanvasGlobal::Instance().UIPreFailed.get();
    AnimationManager* controller = popup ? popup->GetComponent<AnimationManager>() : nullptr;
    // The status alone is not enough: PreFailed may have been left and entered again, which the
    // entry count reveals. All checks come before the first change, so a refusal leaves the
    // continue count as it was.
    if (!manager || !controller || offer != stateEntries_ ||
        manager->gameStatus() != GameState::PreFailed) {
        World::Current().log().Warning(
            "A continue advert ended after its second-chance offer had closed: nothing granted");
        return false;
    }
    manager->continueWatchAdsCount += 1;
    controller->GoOnFailed();
    MusicBase& music = MusicBase::Instance();
    music.Play(music.MusicMatch3, true, 0);
    return true;
}

void InitScript::CheckAdsEvents(GameState state) {
    // Counted for every state, with or without a schedule row, because GrantContinue() relies on
    // it.
    ++stateEntries_;
    for (AdEvent& row : adsEvents) {
        if (row.gameEvent != state) {
            continue;
        }
        ++row.calls;
        // Testing for 0 first keeps the remainder from dividing by zero. With everyLevel 3, calls
        // 3, 6 and 9 show an advert.
        if (row.everyLevel != 0 && row.calls % row.everyLevel == 0) {
            ShowAdByType(row.adType);
        }
    }
}

// A type whose service is switched off shows nothing, though CheckAdsEvents() has already counted
// the call.
void InitScript::ShowAdByType(AdType adType) {
    if (adType == AdType::AdmobInterstitial && enableGoogleMobileAds) {
        ShowAds(false);
    } else if (adType == AdType::VideoAdsVideo && enableVideoAds) {
        ShowVideo();
    }
}

void InitScript::ShowAds(bool chartboost) {
    if (chartboost) {
        return;
    }
    World& world = World::Current();
    world.log().Info("Interstitial advert from the mobile-ads service, state " + StateText());
    if (AdvertServices::Of(world).mobileAds().ShowInterstitial(admobUIDAndroid)) {
        ++interstitialsShown;
    }
}

void InitScript::ShowVideo() {
    World& world = World::Current();
    world.log().Info("Video advert from the video-advert service, state " + StateText());
    AdvertService& video = AdvertServices::Of(world).videoAds();
    // The first ready placement settles it: if showing that one fails, the other is not tried and
    // the count stays.
    for (const char* placement : {"video", "defaultZone"}) {
        if (video.IsReady(placement)) {
            if (video.ShowInterstitial(placement)) {
                ++interstitialsShown;
            }
            return;
        }
    }
}

}  // namespace lantaro
