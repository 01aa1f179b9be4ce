/*
 * Ties a refresh callback to language changes through a waiting routine and then a subscription.
 */
#include "localization/LanguageListener.h"

#include "localization/LocalizationManager.h"
#include "platform/Component.h"

namespace lantaro {

void LanguageListener::Listen(Component& owner, std::function<void()> refresh) {
    // Ends an earlier wait or subscription, so listening twice never leaves two refreshes
    // registered.
    Stop();
    waiting_ = owner.StartRoutine(WaitForManager(std::move(refresh)));
}

void LanguageListener::Stop() {
    waiting_.Stop();
    subscription_.Reset();
}

Routine LanguageListener::WaitForManager(std::function<void()> refresh) {
    co_await WaitUntil([] { return LocalizationManager::instance() != nullptr; });
    subscription_ = LocalizationManager::instance()->RegisterLocalizedTextUpdateEvent(refresh);
}

}  // namespace lantaro
