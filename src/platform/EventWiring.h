#pragma once

#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// Holds the listeners a scene wires to its widgets' events (what each button does), for as
// long as its object lives, as the listeners a scene editor stores with a button.
class EventWiring : public Component {
  public:
    void Keep(Subscription subscription) { kept_.push_back(std::move(subscription)); }

  private:
    std::vector<Subscription> kept_;
};

}  // namespace lantaro
