#pragma once

#include <functional>

#include "platform/Event.h"
#include "platform/Routine.h"

namespace lantaro {

class Component;

// How a text follows the language: enabled, it waits (checking every frame) until the
// localization manager exists, then registers its refresh, which runs at once when a table is
// loaded and after every load; disabled, it unregisters. One per widget, kept as a member.
class LanguageListener {
  public:
    // The wait belongs to `owner`, so it ends when the owner's object is deactivated.
    void Listen(Component& owner, std::function<void()> refresh);
    void Stop();
    bool registered() const { return subscription_.active(); }

  private:
    Routine WaitForManager(std::function<void()> refresh);

    RoutineHandle waiting_;
    Subscription subscription_;
};

}  // namespace lantaro
