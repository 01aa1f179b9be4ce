#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// Jiggles the gem shop button while a free-gem advert is to be had.
class FreeGemAttention : public Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Evaluate();

    Subscription gemsChanged_;
};

}  // namespace lantaro
