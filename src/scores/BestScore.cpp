/*
 * Shows the higher of the saved best score and the running score after a localized caption.
 * Enabling loads the saved value and subscribes to language and score changes, both of which end
 * in the same redraw; disabling drops both subscriptions.
 */
#include "scores/BestScore.h"

#include "level/LevelManager.h"
#include "localization/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void BestScore::OnEnable() {
    if (!textComponent) {
        if (TextLabel* own = gameObject().GetComponent<TextLabel>()) {
            textComponent = own->HandleOf(own);
        }
    }
    const GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    // Must be set before the redraw, which only ever raises it: a saved 1800 stays against a score
    // of 1500 and becomes 2000 at 2000.
    bestScore = saved.GetScore(saved.OpenLevel());
    UpdateBestScoreText();
    language_.Listen(*this, [this] { UpdateTextString(); });
    score_ = LevelManager::ScoreChangeEvent().Subscribe([this](int) { UpdateBestScoreText(); });
}

void BestScore::OnDisable() {
    textComponent = {};
    language_.Stop();
    score_.Reset();
}

void BestScore::UpdateTextString() {
    // Without a manager the caption keeps its last text.
    if (const LocalizationManager* manager = LocalizationManager::instance()) {
        stringBestScore = manager->GetLocalizedText("ID_COMPLETED_BESTSCORE");
    }
    UpdateBestScoreText();
}

void BestScore::UpdateBestScoreText() {
    bestScore = std::max(bestScore, LevelManager::Score());
    if (TextLabel* label = textComponent.get()) {
        label->text = stringBestScore + " " + std::to_string(bestScore);
    }
}

}  // namespace lantaro
