/*
 * Keeps a boost's count label and plus marker in step with the economy while the object is
 * enabled. Enabling reads the current count and subscribes to changes; each change for this boost
 * passes through the handler to the display, and disabling ends the subscription. The description
 * and the press both go through the boost shop popup, found in the popup registry, and do nothing
 * when the scene has none.
 */
#include "progress/BoostIconInfo.h"

#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "progress/BoostShop.h"
#include "progress/CanvasGlobal.h"
#include "progress/InitScript.h"

namespace lantaro {

namespace {

BoostShop* TheBoostShop() {
    GameObject* shop = CanvasGlobal::Instance().UIBoostShop.get();
    return shop ? shop->GetComponent<BoostShop>() : nullptr;
}

}  // namespace

void BoostIconInfo::OnEnable() {
    // Looked up only when no marker was assigned, so one set beforehand is kept.
    if (!plusObject) {
        if (GameObject* plus = gameObject().Find("Indicator/Plus")) {
            plusObject = plus->handle();
        }
    }
    boostCountInt = InitScript::Instance().GetBoostCount(type);
    UpdateDisplay();
    countChanged_ = InitScript::BoostCountChangeEvent().Subscribe(
        [this](BoostType changed, int count) { BoostCountChangeHandle(changed, count); });
}

void BoostIconInfo::Start() {
    TextLabel* label = boostDescription.get();
    if (BoostShop* shop = TheBoostShop(); label && shop) {
        label->text = shop->GetDescription(type);
    }
}

void BoostIconInfo::OnDisable() {
    // The callback captures this object, so the subscription must not outlive the enabled state.
    // Changes missed meanwhile are picked up by the fresh read in OnEnable.
    countChanged_.Reset();
}

void BoostIconInfo::BoostCountChangeHandle(BoostType newBoostType, int newBoostCount) {
    // The event reports every boost type, so counts of the others are ignored.
    if (newBoostType == type) {
        boostCountInt = newBoostCount;
        UpdateDisplay();
    }
}

void BoostIconInfo::UpdateDisplay() {
    if (TextLabel* label = boostCount.get()) {
        label->text = std::to_string(boostCountInt);
    }
    if (GameObject* plus = plusObject.get()) {
        plus->SetActive(boostCountInt <= 0);
    }
}

void BoostIconInfo::OpenBoostShop() {
    if (BoostShop* shop = TheBoostShop()) {
        shop->SetBoost(type);
    }
}

}  // namespace lantaro
