/*
 * Counts a label up from 0 to the score read once on enabling, one step per wait, with the step
 * chosen from the gap still left.
 */
#include "scores/ScoreResultDisplay.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"

namespace lantaro {

namespace {

// Steps stay below the gap, and 0 means finish in one jump. A gap of 250 takes 17 steps of 9 to
// 97, 87 steps of 1 to 10, then the jump.
int CountStep(int gap) {
    if (gap > 10000) {
        return 999;
    }
    if (gap > 1000) {
        return 99;
    }
    if (gap > 100) {
        return 9;
    }
    return gap > 10 ? 1 : 0;
}

}  // namespace

void ScoreResultDisplay::OnEnable() {
    if (auto* own = gameObject().GetComponent<TextLabel>()) {
        txt = own->HandleOf(own);
    }
    currentScore = 0;
    Show();
    targetScore = LevelManager::Score();
    StartRoutine(CountUp());
}

// A score of 0 ends the loop at once, leaving the 0 already shown.
Routine ScoreResultDisplay::CountUp() {
    while (currentScore < targetScore) {
        co_await WaitSeconds(0.01);
        const int gap = targetScore - currentScore;
        increment = CountStep(gap);
        currentScore = increment == 0 ? targetScore : currentScore + increment;
        Show();
    }
}

void ScoreResultDisplay::Show() {
    if (TextLabel* label = txt.get()) {
        label->text = std::to_string(currentScore);
    }
}

}  // namespace lantaro
