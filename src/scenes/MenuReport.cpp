/*
 * Gives the world's state report one callable for each of its four menu entries. The values are
 * read from the popup stack, the saved preferences, the application services and the feedback
 * outbox when a callable runs, not when ReportMenus does.
 */
#include "scenes/MenuReport.h"

#include "platform/ApplicationServices.h"
#include "platform/FeedbackOutbox.h"
#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "platform/PopupStack.h"
#include "platform/StateReport.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void ReportMenus(World& world) {
    StateReport& report = StateReport::Of(world);
    // The world is held by reference, so it has to outlive this callable.
    report.Set("menus", [&world] {
        nlohmann::json names = nlohmann::json::array();
        for (const Popup* popup : PopupStack::Of(world).OpenTopFirst()) {
            names.push_back(popup->gameObject().name());
        }
        return names;
    });
    report.Set("settings", [] {
        const GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
        return nlohmann::json{{"sound", saved.IsSoundActive},
                              {"music", saved.IsMusicActive},
                              {"terms", saved.HasAgreedToTerms},
                              {"rated", saved.IsRated}};
    });
    // Without a declared return type the lambda returns by value, so the caller gets a copy of the
    // list.
    report.Set("openedUrls", [&world] { return ApplicationServices::Of(world).openedUrls; });
    report.Set("outbox", [&world] { return FeedbackOutbox::Of(world).added(); });
}

}  // namespace lantaro
