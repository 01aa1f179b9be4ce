/*
 * Works through a list of names in one routine that begins with the component. Each name first
 * waits a fixed time, then for its own condition, and then acts. The waits for a condition have no
 * time limit, so a name whose condition never comes holds up those after it.
 */
#include "sim/ScriptedTaps.h"

#include "platform/Button.h"
#include "platform/InterfaceReport.h"
#include "platform/PopupStack.h"
#include "platform/TextFocus.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr double kAnswerSeconds = 0.5;
constexpr std::string_view kTypePrefix = "type:";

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
            // The popup may have opened only now, after the first wait had passed, so it gets its
            // own half second.
            co_await WaitSeconds(kAnswerSeconds);
            world().input().Queue({Input::Phase::BackKey, {}});
            continue;
        }
        if (name.starts_with(kTypePrefix)) {
            // Typed into the field a tap has focused.
            co_await WaitUntil([this] { return TextFocus::Of(world()).focused() != nullptr; });
            // "type:Ann" sends "Ann".
            world().input().Queue({.phase = Input::Phase::Text,
                                   .position = {},
                                   .text = name.substr(kTypePrefix.size())});
            continue;
        }
        co_await WaitUntil([this, &name] { return FindPressableButton(world().scene(), name); });
        FindPressableButton(world().scene(), name)->Press();
    }
}

}  // namespace lantaro
