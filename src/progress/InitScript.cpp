#include "progress/InitScript.h"

#include "platform/World.h"
#include "progress/CanvasGlobal.h"

namespace lantaro {

InitScript& InitScript::Instance() {
    return World::Current().statics().Get<InitScript>();
}

void InitScript::CheckAdsEvents(GameState state) {
    for (AdEvent& row : adsEvents) {
        if (row.gameEvent != state) {
            continue;
        }
        ++row.calls;
        if (row.everyLevel != 0 && row.calls % row.everyLevel == 0) {
            // No advert service is connected yet: the game counts what it would have shown.
            ++interstitialsShown;
        }
    }
}

void InitScript::ShowRate() {
    CanvasGlobal::Show(CanvasGlobal::Instance().rate);
}

}  // namespace lantaro
