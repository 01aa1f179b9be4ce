#include "sim/ScriptedTaps.h"

#include "platform/Button.h"
#include "platform/InterfaceReport.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr double kAnswerSeconds = 0.5;

}  // namespace

void ScriptedTaps::Start() {
    StartRoutine(Tap());
}

Routine ScriptedTaps::Tap() {
    for (const std::string& name : names_) {
        co_await WaitSeconds(kAnswerSeconds);
        co_await WaitUntil([this, &name] { return FindPressableButton(world().scene(), name); });
        FindPressableButton(world().scene(), name)->Press();
    }
}

}  // namespace lantaro
