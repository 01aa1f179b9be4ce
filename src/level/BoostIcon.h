#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "progress/BoostType.h"

namespace lantaro {

class Animation;
class BoostShop;
class Button;
class GameObject;
class TextLabel;

// One boost button, in the level's boost bar or among the level-start popup's pre-level
// boosts. It mirrors the owned count of its boost, selects an in-level boost (the others lock)
// or ticks a pre-level one, and opens the boost shop when none is owned.
class BoostIcon : public Component {
  public:
    Handle<TextLabel> boostCountString;
    int boostCount = 0;
    BoostType boostType = BoostType::None;
    bool check = false;
    Handle<Animation> animComponent;
    Handle<GameObject> checkObject;
    Handle<GameObject> boostCountObject;
    Handle<GameObject> lockObject;
    Handle<GameObject> indicatorObject;
    Handle<GameObject> plusObject;
    bool isInitialized = false;
    Handle<BoostShop> boostShop;
    Handle<Button> BoostButton;

    // The button's press handler.
    void ActivateBoost();
    void Check();
    void UnCheck();
    // Deselects the in-level boost without spending it.
    void UnCheckBoost();
    void LockBoost();
    void UnLockBoost();
    bool IsLocked() const;
    void OpenBoostShop(BoostType type);
    void ShowPlus(bool show);
    void BoostCountChangeHandle(BoostType type, int count);
    void UpdateBoostCountDisplay();
    void AutoSelectPrePlayBoosters();
    // The button answers again (or stops answering) after `delay` seconds.
    void SetBoostInteractable(bool on, float delay);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void FindChildren();
    void FindBoostShop();
    void PlayClip(const char* clip);
    void UseImmediateBoost();
    Routine SetInteractableAfter(bool on, float delay);

    Subscription countChanged_;
};

}  // namespace lantaro
