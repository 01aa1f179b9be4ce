#include "sim/ScriptedTaps.h"

#include "platform/Button.h"
#include "platform/InterfaceReport.h"
#include "platform/PopupStack.h"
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
        if (name == kBackKey) {
            // For a popup that opens by itself: the key waits for it.
            co_await WaitUntil([this] { return PopupStack::Of(world()).TopmostForBack(); });
            co_await WaitSeconds(kAnswerSeconds);
            world().input().Queue({Input::Phase::BackKey, {}});
            continue;
        }
        co_await WaitUntil([this, &name] { return FindPressableButton(world().scene(), name); });
        FindPressableButton(world().scene(), name)->Press();
    }
}

}  // namespace lantaro
