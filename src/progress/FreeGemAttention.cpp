/*
 * Chooses the button's animation from the saved gem shop counter, once on enabling and again at
 * each gem count change until disabled.
 */
#include "progress/FreeGemAttention.h"

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"

namespace lantaro {

void FreeGemAttention::OnEnable() {
    gemsChanged_ = InitScript::GemCountChangeEvent().Subscribe([this](int) { Evaluate(); });
    Evaluate();
}

void FreeGemAttention::OnDisable() {
    gemsChanged_.Reset();
}

void FreeGemAttention::Evaluate() {
    if (Animation* animation = gameObject().GetComponent<Animation>()) {
        // The gem count from the event is ignored; a counter of 0 or less means jiggle.
        const bool available = GamePlayerPrefsData::Instance().GemShopCounter <= 0;
        animation->Play(available ? "MenuItem_Jiggle" : "MenuItem_Idle");
    }
}

}  // namespace lantaro
