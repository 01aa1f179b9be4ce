/*
 * Gives access to the economy object and its events, both looked up in the current world's statics
 * at each call, so a reference belongs to the world it was fetched in.
 */
#include "progress/InitScript.h"

#include "platform/World.h"
#include "progress/CanvasGlobal.h"

namespace lantaro {

namespace {

// Kept apart from InitScript, so subscribing to an event does not fetch the economy object itself.
struct InitScriptEvents {
    Event<> LifeNotFullEvent;
    Event<> LifeFullEvent;
    Event<int> GemCountChangeEvent;
    Event<BoostType, int> BoostCountChangeEvent;
};

InitScriptEvents& Events() {
    return World::Current().statics().Get<InitScriptEvents>();
}

}  // namespace

InitScript& InitScript::Instance() {
    return World::Current().statics().Get<InitScript>();
}

Event<>& InitScript::LifeNotFullEvent() {
    return Events().LifeNotFullEvent;
}

Event<>& InitScript::LifeFullEvent() {
    return Events().LifeFullEvent;
}

Event<int>& InitScript::GemCountChangeEvent() {
    return Events().GemCountChangeEvent;
}

Event<BoostType, int>& InitScript::BoostCountChangeEvent() {
    return Events().BoostCountChangeEvent;
}

void InitScript::ShowRate() {
    CanvasGlobal::Show(CanvasGlobal::Instance().rate);
}

}  // namespace lantaro
