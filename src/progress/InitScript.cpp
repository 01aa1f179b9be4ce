#include "progress/InitScript.h"

#include "platform/World.h"
#include "progress/CanvasGlobal.h"

namespace lantaro {

namespace {

struct InitScriptEvents {
    Event<> LifeNotFullEvent;
    Event<> LifeFullEvent;
    Event<int> GemCountChangeEvent;
    Event<BoostType, int> BoostCountChangeEvent;
};

InitScriptEvents& Events() {
    return World::Current().statics().Get<InitScriptEvents>();
}

}  // namespace

InitScript& InitScript::Instance() {
    return World::Current().statics().Get<InitScript>();
}

Event<>& InitScript::LifeNotFullEvent() {
    return Events().LifeNotFullEvent;
}

Event<>& InitScript::LifeFullEvent() {
    return Events().LifeFullEvent;
}

Event<int>& InitScript::GemCountChangeEvent() {
    return Events().GemCountChangeEvent;
}

Event<BoostType, int>& InitScript::BoostCountChangeEvent() {
    return Events().BoostCountChangeEvent;
}

void InitScript::ShowRewardedAds(RewardedAdsType reward) {
    // The advert services come with the adverts; until then no advert is watched to the end,
    // so nothing is granted.
    currentReward = reward;
}

void InitScript::CheckAdsEvents(GameState state) {
    for (AdEvent& row : adsEvents) {
        if (row.gameEvent != state) {
            continue;
        }
        ++row.calls;
        if (row.everyLevel != 0 && row.calls % row.everyLevel == 0) {
            // No advert service is connected yet: the game counts what it would have shown.
            ++interstitialsShown;
        }
    }
}

void InitScript::ShowRate() {
    CanvasGlobal::Show(CanvasGlobal::Instance().rate);
}

}  // namespace lantaro
