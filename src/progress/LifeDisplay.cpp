/*
 * Animates the heart towards the current number of lives. Each frame, Update picks a direction if
 * the heart is at rest, and Advance moves position_ and reports every whole life passed to
 * LifeMark. When the mark reached equals the lives, the heart freezes there.
 */
#include "progress/LifeDisplay.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/InitScript.h"

namespace lantaro {

void LifeDisplay::OnCreate() {
    if (!addLifeButton) {
        world().log().Error("Add Life Button is not set.");
    }
}

void LifeDisplay::OnEnable() {
    // Starting from 0 makes the heart fill up afresh each time it is enabled.
    displayedLife = 0;
    ShowCount();
    position_ = 0;
    isAnimating = false;
    Freeze();
}

void LifeDisplay::Update() {
    ToggleAddLifeButton();
    if (!isAnimating) {
        AnimateLifeGUI();
    }
    Advance(world().clock().deltaTime());
}

void LifeDisplay::ToggleAddLifeButton() {
    if (Button* button = addLifeButton.get()) {
        button->interactable = !InitScript::Instance().IsMaxLife();
    }
}

// Called only at rest, so the direction holds until the heart meets the lives or reaches an end.
void LifeDisplay::AnimateLifeGUI() {
    const int life = InitScript::Instance().Life();
    if (life == displayedLife) {
        return;
    }
    speed_ = displayedLife < life ? 1.0f : -1.0f;
    if (GameObject* shown = sparkles.get()) {
        shown->SetActive(speed_ > 0);
    }
    isAnimating = true;
}

void LifeDisplay::Advance(float seconds) {
    if (speed_ == 0) {
        return;
    }
    const float from = position_;
    // At 0.2 seconds per life, a frame of 0.1 seconds moves the heart by half a life.
    position_ =
        std::clamp(position_ + speed_ * seconds / secondsPerLife, 0.0f, static_cast<float>(kMarks));
    // Every mark passed this frame, in the order the heart passes them.
    const int first =
        speed_ > 0 ? static_cast<int>(std::floor(from)) + 1 : static_cast<int>(std::ceil(from)) - 1;
    // Filling from 1.8 to 3.1 passes marks 2 and 3; draining from 3.0 to 1.9 passes 2. The mark
    // the heart starts on is not reported again.
    const int last = speed_ > 0 ? static_cast<int>(std::floor(position_))
                                : static_cast<int>(std::ceil(position_));
    const int step = speed_ > 0 ? 1 : -1;
    // LifeMark may freeze the heart, and the zero speed then ends the loop before later marks are
    // counted.
    for (int mark = first; speed_ != 0 && (step > 0 ? mark <= last : mark >= last); mark += step) {
        LifeMark(mark);
    }
    if (speed_ != 0 && (position_ <= 0 || position_ >= kMarks)) {
        // The end of the heart without meeting the lives (they changed on the way): the next
        // frame chooses the direction again.
        Freeze();
    }
    if (Image* image = heart.get()) {
        image->fillAmount = position_ / kMarks;
    }
}

void LifeDisplay::LifeMark(int count) {
    displayedLife = count;
    ShowCount();
    EvaluateDisplayedLife();
}

void LifeDisplay::EvaluateDisplayedLife() {
    if (InitScript::Instance().Life() == displayedLife) {
        // Snaps back to the mark, as the frame's step may have overshot it: 3.1 becomes 3.0.
        position_ = static_cast<float>(displayedLife);
        Freeze();
    }
}

void LifeDisplay::ShowCount() {
    if (TextLabel* label = lifeCount.get()) {
        label->text = std::to_string(displayedLife);
    }
}

void LifeDisplay::Freeze() {
    speed_ = 0;
    isAnimating = false;
    if (GameObject* shown = sparkles.get()) {
        shown->SetActive(false);
    }
}

}  // namespace lantaro
