/*
 * Fills in the advert shop's hooks for gems: the counter comes from the saved data, the period and
 * its timer from InitScript.
 */
#include "progress/GemShop.h"

#include "platform/TextLabel.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void GemShop::OnEnable() {
    AdvertShop::OnEnable();
    if (TextLabel* label = FreeGemCount.get()) {
        label->text = "x" + std::to_string(InitScript::Instance().rewardedGems);
    }
}

int GemShop::AdvertCounter() const {
    return GamePlayerPrefsData::Instance().GemShopCounter;
}

bool GemShop::CheckPeriod() {
    return InitScript::Instance().CheckGemShopPeriod();
}

float GemShop::TimeLeft() {
    return InitScript::Instance().GemShopTimer();
}

bool GemShop::TimerWithHours() const {
    // Only the hours setting decides this: 0 hours and 15 minutes give false.
    return InitScript::Instance().TotalTimeForGemShopHours > 0;
}

}  // namespace lantaro
