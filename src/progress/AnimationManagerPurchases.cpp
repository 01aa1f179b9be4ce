// The popup controller's purchases: lives, boost packs and the continue offer.
#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "progress/AnimationManager.h"
#include "progress/CanvasGlobal.h"
#include "progress/InitScript.h"
#include "progress/LifeShop.h"
#include "progress/RewardIcon.h"

namespace lantaro {

namespace {

// Spends the price with its sound; false (the gem shop opened, nothing spent) with too few.
bool Pay(int price) {
    InitScript& economy = InitScript::Instance();
    // The balance is checked before the sound and the spending, so a refused purchase changes
    // nothing. A price equal to the balance is accepted: 30 gems pay a price of 30, while 29 open
    // the gem shop.
    if (economy.Gems() < price) {
        CanvasGlobal::Show(CanvasGlobal::Instance().UIGemsShop);
        return false;
    }
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().ButtonSpendGems);
    economy.SpendGems(price);
    return true;
}

}  // namespace

void AnimationManager::BuyGems() {
    CanvasGlobal::Show(CanvasGlobal::Instance().UIGemsShop);
}

void AnimationManager::BuyLifeShop() {
    if (!InitScript::Instance().IsMaxLife()) {
        CanvasGlobal::Show(CanvasGlobal::Instance().UILiveShop);
    }
}

void AnimationManager::BuyLife() {
    const LifeShop* shop = gameObject().GetComponent<LifeShop>();
    if (!Answering() || !shop || InitScript::Instance().IsMaxLife()) {
        return;
    }
    // A price of 0 would pass the balance check in Pay even with no gems and give the refill away,
    // so an unpriced shop is turned down before Pay is reached.
    if (shop->CostIfRefill <= 0) {
        world().log().Warning("The life refill has no price; it is not sold");
        return;
    }
    if (!Pay(shop->CostIfRefill)) {
        return;
    }
    // The reward popup is optional: the lives are restored below whether or not the scene has one.
    // Its icon is set to the life reward before it is shown.
    if (GameObject* reward = CanvasGlobal::Instance().UIReward.get()) {
        if (RewardIcon* icon = reward->GetComponent<RewardIcon>()) {
            icon->ShowLifeReward();
        }
        CanvasGlobal::Show(CanvasGlobal::Instance().UIReward);
    }
    InitScript::Instance().RestoreLifes();
    CloseMenu();
}

void AnimationManager::BuyBoost(BoostType type, int price, int count) {
    if (!Answering()) {
        return;
    }
    // Both numbers must be positive before any gems move, since Pay checks only the balance and
    // would charge for an empty pack.
    if (price <= 0 || count <= 0) {
        world().log().Warning("A boost pack of " + std::to_string(count) + " for " +
                              std::to_string(price) + " gems is not sold");
        return;
    }
    if (!Pay(price)) {
        return;
    }
    InitScript::Instance().BuyBoost(type, price, count);
    CloseMenu();
}

// Sells the continue only while the level is in PreFailed. With too few gems Pay opens the gem
// shop and the status stays PreFailed, so the offer can be taken up again afterwards.
void AnimationManager::BuyFailed() {
    LevelManager* manager = LevelManager::THIS();
    if (!Answering() || !manager || manager->gameStatus() != GameState::PreFailed) {
        return;
    }
    if (manager->FailedCost <= 0) {
        world().log().Warning("The continue has no price; it is not sold");
        return;
    }
    if (Pay(manager->FailedCost)) {
        GoOnFailed();
    }
}

void AnimationManager::ShowAds() {
    if (!Answering()) {
        return;
    }
    // The advert service answers through the economy; a watched advert runs GoOnFailed on the
    // continue offer while it is still open. No service is connected yet: nothing is granted.
    InitScript::Instance().ShowRewardedAds(RewardedAdsType::GetGoOn);
}

// Takes no payment itself: BuyFailed calls it once Pay has succeeded. The PreFailed check makes a
// repeated call harmless, because the first one moves the status to Playing and the extra is then
// not added twice.
void AnimationManager::GoOnFailed() {
    LevelManager* manager = LevelManager::THIS();
    if (!manager || manager->gameStatus() != GameState::PreFailed) {
        return;
    }
    const bool moves = manager->limitType == LIMIT::MOVES;
    // The extra is added to what is left, in the unit of the level's limit: with 0 moves left and
    // ExtraFailedMoves at 5, the limit becomes 5.
    manager->SetLimit(manager->Limit() +
                      (moves ? manager->ExtraFailedMoves : manager->ExtraFailedSecs));
    // The status has to leave PreFailed before OnFinished runs. GiveUp ends in the same call with
    // the status untouched, and that is what separates a continued level from an abandoned one.
    manager->SetGameStatus(GameState::Playing);
    OnFinished();
}

void AnimationManager::GiveUp() {
    if (Answering()) {
        OnFinished();
    }
}

}  // namespace lantaro
