/*
 * Drives the star bar: fill amounts go through UpdateDisplay(), and markers are placed from the
 * manager's star scores. Enabling registers the bar in its world's statics, finds the image,
 * empties it and places the markers. InitBar() repeats the last two steps, as the star scores may
 * have changed since.
 */
#include "level/ProgressBarScript.h"

#include <algorithm>

#include "level/LevelManager.h"
#include "level/StarMarkerSpread.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/World.h"

namespace lantaro {

namespace {

struct ProgressBarStatics {
    Handle<ProgressBarScript> instance;
};

}  // namespace

ProgressBarScript* ProgressBarScript::Instance() {
    return World::Current().statics().Get<ProgressBarStatics>().instance.get();
}

void ProgressBarScript::OnEnable() {
    world().statics().Get<ProgressBarStatics>().instance = HandleOf(this);
    // The image has to be found before the calls below, which do nothing without it; an object
    // with no Image keeps the slider already set.
    if (auto* own = gameObject().GetComponent<Image>()) {
        slider = own->HandleOf(own);
    }
    maxWidth = 1;
    UpdateDisplay(0);
    PlaceStars();
}

void ProgressBarScript::InitBar() {
    ResetBar();
    PlaceStars();
}

float ProgressBarScript::fill() const {
    const Image* image = slider.get();
    return image ? image->fillAmount : 0.0f;
}

void ProgressBarScript::UpdateDisplay(float fraction) {
    if (Image* image = slider.get()) {
        // Caps the fill at maxWidth, so a score beyond the third star leaves the bar full; there
        // is no lower bound.
        image->fillAmount = std::min(maxWidth * fraction, maxWidth);
    }
}

void ProgressBarScript::AddValue(float x) {
    // Dividing by maxWidth turns the fill back into a fraction before x is added: a fill of 0.4 at
    // maxWidth 1 plus 0.1 gives 0.5.
    UpdateDisplay(fill() * 100 / maxWidth / 100 + x);
}

bool ProgressBarScript::IsFull() {
    if (fill() >= maxWidth) {
        UpdateDisplay(1);
        return true;
    }
    return false;
}

void ProgressBarScript::PlaceStars() {
    const LevelManager* manager = LevelManager::THIS();
    const Image* image = slider.get();
    if (!manager || !image) {
        return;
    }
    const float width = image->size.x;
    const auto percent = [&](int score) {
        // Whole percents, rounded down; a third star score of zero gives 0 instead of a division
        // by zero.
        return manager->star3 == 0 ? 0 : score * 100 / manager->star3;
    };
    const int thresholds[2] = {manager->star1, manager->star2};
    // The third marker stays where the scene put it, at the bar's end.
    std::array<float, 3> wanted{};
    for (std::size_t i = 0; i < 3; ++i) {
        const GameObject* marker = stars[i].get();
        // Positions count from the bar's centre: with width 200, a star at 25 percent lands at 50
        // - 100 = -50.
        wanted[i] = i < 2 ? width * static_cast<float>(percent(thresholds[i])) / 100 - width / 2
                          : (marker ? marker->transform().localPosition.x : width / 2);
    }
    const std::array<float, 3> placed =
        SpreadStarMarkers(wanted, markerInset - width / 2, width / 2 - markerInset, markerSpacing);
    for (std::size_t i = 0; i < 3; ++i) {
        if (GameObject* marker = stars[i].get()) {
            marker->transform().localPosition.x = placed[i];
        }
    }
    for (const Handle<GameObject>& star : stars) {
        // Each marker's lit star is put out, ready for a fresh level.
        if (GameObject* marker = star.get(); marker && !marker->children().empty()) {
            marker->children().front()->SetActive(false);
        }
    }
}

}  // namespace lantaro
