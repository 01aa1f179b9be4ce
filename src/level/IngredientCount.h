#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class TextLabel;

// The counts still to collect of the two goal slots.
class IngredientCount : public Component {
  public:
    Handle<TextLabel> Ingredient1;
    Handle<TextLabel> Ingredient2;

    void IngredientCountChangeHandle(int count1, int count2);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription subscription_;
};

}  // namespace lantaro
