/*
 * Fills the continue offer each time it is enabled: price, offer text, goal marks and advert
 * lights, all read from the level manager. OnEnable checks once that the manager exists, and the
 * two Show methods rely on that check. Widgets are optional, and an empty handle is skipped.
 */
#include "progress/PreFailed.h"

#include "audio/MusicBase.h"
#include "level/LevelManager.h"
#include "localization/LocalizationManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progress/TargetsMet.h"

namespace lantaro {

namespace {

// Exactly one of the pair is shown, so a mark left from an earlier opening cannot stay beside its
// opposite.
void Mark(const Handle<GameObject>& check, const Handle<GameObject>& uncheck, bool met) {
    if (GameObject* shown = check.get()) {
        shown->SetActive(met);
    }
    if (GameObject* shown = uncheck.get()) {
        shown->SetActive(!met);
    }
}

}  // namespace

void PreFailed::OnEnable() {
    MusicBase::Instance().Play(MusicBase::Instance().MusicPreFail, true, 1.0f);
    const LevelManager* level = LevelManager::THIS();
    if (Button* buy = BuyButton.get()) {
        buy->interactable = true;
    }
    // ShowTargets and ShowAdverts use the manager without testing it, so they must stay below this
    // return.
    if (!level) {
        return;
    }
    if (TextLabel* price = Price.get()) {
        price->text = std::to_string(level->FailedCost);
    }
    const LocalizationManager* texts = LocalizationManager::instance();
    if (TextLabel* more = offer.get(); more && texts && texts->isLocalizationLoaded) {
        const bool moves = level->limitType == LIMIT::MOVES;
        more->text =
            texts->GetLocalizedText(moves ? "ID_PREFAIL_EXTRAMOVES" : "ID_PREFAIL_EXTRATIME");
        const std::string amount =
            std::to_string(moves ? level->ExtraFailedMoves : level->ExtraFailedSecs);
        // Only the first "%n" is replaced; a text without it is shown as it is.
        if (const auto at = more->text.find("%n"); at != std::string::npos) {
            more->text.replace(at, 2, amount);
        }
    }
    ShowTargets();
    ShowAdverts();
}

void PreFailed::ShowTargets() {
    const TargetsMet met = TargetsMetBy(*LevelManager::THIS());
    Mark(TargetCheck1, TargetUncheck1, met.main);
    Mark(TargetCheck2, TargetUncheck2, met.score);
}

void PreFailed::ShowAdverts() {
    const int lights = static_cast<int>(WatchAdsLights.size());
    const int watched = LevelManager::THIS()->continueWatchAdsCount;
    // Each light stands for one advert continue. Once as many are watched as there are lights, the
    // button is disabled and its picture drawn at half opacity; with no lights it is never usable.
    const bool usable = watched < lights;
    if (Button* watch = WatchAdsButton.get()) {
        watch->interactable = usable;
    }
    if (Image* picture = AdsImage.get()) {
        picture->color = Color{1, 1, 1, usable ? 1.0f : 0.5f};
    }
    if (GameObject* effect = ButtonEffect.get()) {
        effect->SetActive(usable);
    }
    for (int i = 0; i < lights; ++i) {
        if (Image* light = WatchAdsLights[static_cast<std::size_t>(i)].get()) {
            // Lights go out from the end: with 3 lights and 1 watched, indices 0 and 1 are below 2
            // and stay lit.
            light->sprite = i < lights - watched ? LightOn : LightOff;
        }
    }
}

}  // namespace lantaro
