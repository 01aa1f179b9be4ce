/*
 * Shows one help page out of a list and keeps the two buttons in step with it. Both directions go
 * through Turn, which moves the index, then redraws the page, then the buttons.
 */
#include "progress/Tutorial.h"

#include <algorithm>

#include "audio/SoundBase.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* found = object.get()) {
        found->SetActive(shown);
    }
}

}  // namespace

void Tutorial::OnEnable() {
    currentTutorial = 0;
    if (tutorials.empty()) {
        world().log().Warning("Help " + gameObject().name() + " has no pages; nothing shown");
    }
    // With no pages this shows nothing, and both buttons go dark: 0 > 0 and 0 < -1 are false.
    DisplayTutorial(0);
    UpdateButtonState();
}

void Tutorial::Next() {
    Turn(1);
}

void Tutorial::Back() {
    Turn(-1);
}

void Tutorial::Turn(int step) {
    SoundBase& sound = SoundBase::Instance();
    sound.PlayOneShot(sound.ButtonClick);
    if (tutorials.empty()) {
        return;
    }
    // Clamping makes a step past either end stay on the same page.
    currentTutorial = std::clamp(currentTutorial + step, 0, static_cast<int>(tutorials.size()) - 1);
    DisplayTutorial(currentTutorial);
    UpdateButtonState();
}

void Tutorial::DisplayTutorial(int index) {
    // Hiding every page first means an index out of range leaves none showing.
    TurnOffAllTutorials();
    if (index >= 0 && index < static_cast<int>(tutorials.size())) {
        Show(tutorials[static_cast<std::size_t>(index)], true);
    }
}

void Tutorial::TurnOffAllTutorials() {
    for (const Handle<GameObject>& page : tutorials) {
        Show(page, false);
    }
}

void Tutorial::UpdateButtonState() {
    const int last = static_cast<int>(tutorials.size()) - 1;
    Show(BackButton, currentTutorial > 0);
    Show(NextButton, currentTutorial < last);
}

}  // namespace lantaro
