/*
 * Loads the saved data on creation, unless it is loaded already, and then runs the first-launch
 * grant. Between enabling and disabling it saves on both pause changes and on quitting; resetting
 * the subscriptions ends that.
 */
#include "progress/SaveTriggers.h"

#include "platform/ApplicationEvents.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"

namespace lantaro {

void SaveTriggers::OnCreate() {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    if (!saved.IsDataLoaded) {
        saved.Load();
    }
    InitScript::Instance().GrantFirstLaunch();
}

void SaveTriggers::OnEnable() {
    ApplicationEvents& app = ApplicationEvents::Of(world());
    pause_ = app.pauseChanged.Subscribe([](bool) { GamePlayerPrefsData::Instance().Save(); });
    quit_ = app.quitting.Subscribe([] { GamePlayerPrefsData::Instance().Save(); });
}

void SaveTriggers::OnDisable() {
    pause_.Reset();
    quit_.Reset();
}

}  // namespace lantaro
