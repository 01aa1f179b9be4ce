/*
 * Supplies AdvertShop with the life shop's own counter, period check, time left and timer format,
 * mostly by asking InitScript.
 */
#include "progress/LifeShop.h"

#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

// Writes the price first, if the label is found, then always runs the base step.
void LifeShop::OnEnable() {
    if (GameObject* price = gameObject().Find("Image/Buttons/BuyLife/Price")) {
        if (TextLabel* label = price->GetComponent<TextLabel>()) {
            label->text = std::to_string(CostIfRefill);
        }
    }
    AdvertShop::OnEnable();
}

int LifeShop::AdvertCounter() const {
    return GamePlayerPrefsData::Instance().LifeShopRefillCounter;
}

bool LifeShop::CheckPeriod() {
    return InitScript::Instance().CheckLifeShopPeriod();
}

float LifeShop::TimeLeft() {
    return InitScript::Instance().LifeShopRefillTimer();
}

// Only the hours setting counts: 0 hours and 90 minutes give false.
bool LifeShop::TimerWithHours() const {
    return InitScript::Instance().TotalTimeForLifeShopHours > 0;
}

}  // namespace lantaro
