/*
 * Counts a full-screen advert down and redraws its label, hint, bar and close button from the time
 * left. Closing takes the screen away and then turns the time left into the request's outcome.
 */
#include "scenes/TestAdvertScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "scenes/InterfaceTexts.h"

namespace lantaro {

void TestAdvertScreen::OnEnable() {
    Show();
}

void TestAdvertScreen::Update() {
    secondsLeft = std::max(0.0f, secondsLeft - world().clock().deltaTime());
    Show();
}

void TestAdvertScreen::Show() {
    if (TextLabel* label = countdown.get()) {
        // The count rounds up, so 0.2 s left still reads 1. With 2 of 5 seconds left it reads 2
        // and the bar below is 0.6 full.
        label->text = watched() ? texts::kAdvertDone
                                : std::to_string(static_cast<int>(std::ceil(secondsLeft)));
        label->fontSize = watched() ? 64 : 120;
    }
    if (TextLabel* label = hint.get()) {
        label->text = request ? (watched() ? texts::kRewardEarned : texts::kClosingSkips) : "";
    }
    if (Image* bar = progress.get()) {
        bar->fillAmount = seconds > 0 ? 1 - secondsLeft / seconds : 1;
    }
    if (Image* button = closeButton.get()) {
        button->sprite = watched() || !request ? "button_green" : "button_red";
    }
}

void TestAdvertScreen::Close() {
    const bool toTheEnd = watched();
    // Moving the request out means a second Close finds none and cannot finish it twice.
    std::shared_ptr<RewardedRequest> ended = std::move(request);
    world().scene().Destroy(gameObject());
    if (ended) {
        ended->Finish(toTheEnd ? AdvertOutcome::Watched : AdvertOutcome::Skipped);
    }
}

}  // namespace lantaro
