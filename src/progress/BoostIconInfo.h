#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "progress/BoostType.h"

namespace lantaro {

class GameObject;
class TextLabel;

// A boost's owned count outside a level, with a plus marker inviting to buy when none is left;
// pressing it opens the boost shop for that boost.
class BoostIconInfo : public Component {
  public:
    Handle<TextLabel> boostCount;
    int boostCountInt = 0;
    Handle<TextLabel> boostDescription;  // optional
    BoostType type = BoostType::None;
    Handle<GameObject> plusObject;  // the child "Indicator/Plus" when not set

    void BoostCountChangeHandle(BoostType newBoostType, int newBoostCount);
    void OpenBoostShop();

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void UpdateDisplay();

    Subscription countChanged_;
};

}  // namespace lantaro
