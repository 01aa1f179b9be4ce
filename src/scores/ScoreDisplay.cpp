/*
 * Rolls a number on a label from 0 towards a target score. A score change only stores the target
 * and starts the roll when none is running; a running roll picks the new target up by itself.
 */
#include "scores/ScoreDisplay.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"

namespace lantaro {

namespace {

// Each step is smaller than its gap, so a roll never overshoots; 0 tells the caller to jump to the
// target. A gap of 500 shrinks by 66 down to 38, then by 6 down to 8, then closes at once. A
// negative gap also gives 0, so a lower score shows in one jump.
int RollStep(int gap) {
    if (gap > 10000) {
        return 6666;
    }
    if (gap > 1000) {
        return 666;
    }
    if (gap > 100) {
        return 66;
    }
    return gap > 10 ? 6 : 0;
}

}  // namespace

void ScoreDisplay::OnEnable() {
    if (!txt) {
        if (auto* own = gameObject().GetComponent<TextLabel>()) {
            txt = own->HandleOf(own);
        }
    }
    currentScore = 0;
    Show();
    // Forgets the roll of an earlier showing, so the next score starts a new one.
    scoreUpdateRoutine = {};
    if (isScoreResult) {
        ScoreChangeHandle(LevelManager::Score());
    } else {
        subscription_ = LevelManager::ScoreChangeEvent().Subscribe(
            [this](int score) { ScoreChangeHandle(score); });
    }
}

void ScoreDisplay::OnDisable() {
    subscription_.Reset();
}

void ScoreDisplay::ScoreChangeHandle(int updatedScore) {
    targetScore = updatedScore;
    if (!scoreUpdateRoutine.IsRunning()) {
        scoreUpdateRoutine = StartRoutine(Roll());
    }
}

Routine ScoreDisplay::Roll() {
    targetScoreLoop = targetScore;
    for (;;) {
        // On reaching its target the roll ends only if no newer score came meanwhile; otherwise it
        // aims at that one.
        while (currentScore == targetScoreLoop) {
            if (currentScore == targetScore) {
                co_return;
            }
            targetScoreLoop = targetScore;
        }
        differenceScore = targetScoreLoop - currentScore;
        increment = RollStep(differenceScore);
        currentScore = increment == 0 ? targetScoreLoop : currentScore + increment;
        Show();
        co_await WaitSeconds(0.1);
    }
}

void ScoreDisplay::Show() {
    if (TextLabel* label = txt.get()) {
        label->text = std::to_string(currentScore);
    }
}

}  // namespace lantaro
