/*
 * Turns a player's message into one JSON line, queues it in the feedback outbox and closes the
 * form. The current form is kept as a handle in the world's statics.
 */
#include "progress/FeedbackForm.h"

#include <nlohmann/json.hpp>

#include "platform/FeedbackOutbox.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/ClosePopup.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

struct FeedbackFormRef {
    Handle<FeedbackForm> instance;
};

}  // namespace

Handle<FeedbackForm>& FeedbackForm::Instance() {
    return World::Current().statics().Get<FeedbackFormRef>().instance;
}

void FeedbackForm::OnCreate() {
    // A form created later in the same world replaces the earlier one here.
    Instance() = HandleOf(this);
}

void FeedbackForm::Show() {
    gameObject().SetActive(true);
}

void FeedbackForm::Send(const std::string& message) {
    const nlohmann::json line = {
        {"sent", FormatDeviceTime(world().deviceClock().Now())},
        {"highestLevel", GamePlayerPrefsData::Instance().HighestLevelUnlocked()},
        {"message", message}};
    // The line is stored before the popup closes, so the message does not depend on the closing.
    FeedbackOutbox::Of(world()).Add(world(), line.dump());
    ClosePopup(gameObject());
}

}  // namespace lantaro
