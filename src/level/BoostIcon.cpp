/*
 * Runs a boost button from its press to its effect. Enabling it finds its child objects once,
 * reads the owned count and subscribes to count changes; every count update refreshes the label
 * and may tick a pre-level boost by itself. A press goes through ActivateBoost, which deselects,
 * unticks, opens the shop, ticks, uses the boost at once or selects it for the board. The tick and
 * the selection are also recorded in LevelManager, so both sides must change together.
 */
#include "level/BoostIcon.h"

#include "audio/SoundBase.h"
#include "level/ExtraMoves.h"
#include "level/LevelManager.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "progress/BoostShop.h"
#include "progress/CanvasGlobal.h"
#include "progress/InitScript.h"

namespace lantaro {

namespace {

// Seconds an immediate boost's button rests after use, while its effect flies.
constexpr float kImmediateRest = 1.5f;

// An empty handle is skipped, so a button laid out without one of the optional children still
// works.
void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) {
        o->SetActive(shown);
    }
}

Handle<GameObject> ChildAt(GameObject& root, std::string_view path) {
    GameObject* child = root.Find(path);
    return child ? child->handle() : Handle<GameObject>{};
}

bool IsPreLevel(BoostType type) {
    return type == BoostType::Packages || type == BoostType::Stripes ||
           type == BoostType::Colorful_bomb;
}

}  // namespace

void BoostIcon::FindBoostShop() {
    if (GameObject* shop = CanvasGlobal::Instance().UIBoostShop.get()) {
        if (BoostShop* component = shop->GetComponent<BoostShop>()) {
            boostShop = component->HandleOf(component);
        }
    }
}

void BoostIcon::FindChildren() {
    GameObject& root = gameObject();
    checkObject = ChildAt(root, "Indicator/Image/Check");
    boostCountObject = ChildAt(root, "Indicator/Image/BoostCount");
    lockObject = ChildAt(root, "Lock");
    indicatorObject = ChildAt(root, "Indicator");
    plusObject = ChildAt(root, "Indicator/Plus");
    if (GameObject* count = boostCountObject.get()) {
        if (TextLabel* label = count->GetComponent<TextLabel>()) {
            boostCountString = label->HandleOf(label);
        }
    }
    if (Animation* animation = root.GetComponent<Animation>()) {
        animComponent = animation->HandleOf(animation);
    }
    // May find nothing yet; OpenBoostShop tries again when the shop is needed.
    FindBoostShop();
    isInitialized = true;
}

void BoostIcon::OnEnable() {
    if (!isInitialized) {
        FindChildren();
    }
    // Cleared before the count is shown, because UpdateBoostCountDisplay leaves the plus alone
    // while the boost is ticked.
    check = false;
    Show(checkObject, false);
    Show(boostCountObject, true);
    boostCount = InitScript::Instance().GetBoostCount(boostType);
    countChanged_ = InitScript::BoostCountChangeEvent().Subscribe(
        [this](BoostType type, int count) { BoostCountChangeHandle(type, count); });
    UpdateBoostCountDisplay();
}

void BoostIcon::OnDisable() {
    // The handler captures `this`, so it must not outlive the enabled state. Changes missed while
    // disabled are picked up by the fresh read in OnEnable.
    countChanged_.Reset();
}

void BoostIcon::ActivateBoost() {
    LevelManager* lm = LevelManager::THIS();
    if (!lm) {
        return;
    }
    // Deselecting and unticking come before the lock, state and drag checks, so a choice can be
    // taken back even when a new one would be refused.
    if (lm->activatedBoost.get() == this) {
        UnCheckBoost();
        return;
    }
    if (check) {
        lm->SetPreLevelBoost(boostType, false);
        UnCheck();
        return;
    }
    const GameState state = lm->gameStatus();
    if (IsLocked() || (state != GameState::Playing && state != GameState::Map)) {
        return;
    }
    if (lm->DragBlocked()) {
        return;  // a move or a boost effect is under way
    }
    // With none owned, the press leads to the shop and neither selects nor spends anything.
    if (boostCount <= 0) {
        OpenBoostShop(boostType);
        return;
    }
    if (IsPreLevel(boostType)) {
        lm->SetPreLevelBoost(boostType, true);
        Check();
    } else if (boostType == BoostType::ExtraMoves || boostType == BoostType::ExtraTime) {
        UseImmediateBoost();
    } else if (state == GameState::Playing) {
        lm->SetActivatedBoost(this);
        PlayClip("BoostSelected");
    }
}

// The extra moves or seconds are paid for and granted together on the press, so that nothing
// that happens while the effect flies (a pause, the level ending) can give them free or lose
// them.
void BoostIcon::UseImmediateBoost() {
    LevelManager* lm = LevelManager::THIS();
    // ActivateBoost also lets the Map state through, for the pre-level boosts; extra moves or time
    // need a running level. It has already checked that the manager exists.
    if (lm->gameStatus() != GameState::Playing) {
        return;
    }
    InitScript::Instance().SpendBoost(boostType);
    // The level's limit type decides the amount, not boostType. In a level limited by moves, a
    // limit of 12 with ExtraBoostMoves at 5 becomes 17.
    const bool time = lm->limitType == LIMIT::TIME;
    lm->SetLimit(lm->Limit() + (time ? lm->ExtraBoostSecs : lm->ExtraBoostMoves));
    // Turned off at once and on again by the delayed routine, so a second press during the rest
    // cannot spend another boost.
    if (Button* button = BoostButton.get()) {
        button->interactable = false;
    }
    SetBoostInteractable(true, kImmediateRest);
    PlayClip("BoostActivated");
    if (ExtraMoves* effect = ExtraMoves::Instance()) {
        if (time) {
            effect->PlayExtraTime();
        } else {
            effect->PlayExtraMove();
        }
    }
    SoundBase& sound = SoundBase::Instance();
    sound.PlayOneShot(time ? sound.BoosterTimeUsed : sound.BoosterMovesUsed);
}

void BoostIcon::Check() {
    check = true;
    Show(checkObject, true);
    Show(boostCountObject, false);
    ShowPlus(false);
}

void BoostIcon::UnCheck() {
    check = false;
    Show(checkObject, false);
    Show(boostCountObject, true);
    // Check hid the plus, so it is worked out again here: a count of 0 shows it, a count of 1 does
    // not.
    ShowPlus(boostCount <= 0);
}

void BoostIcon::UnCheckBoost() {
    PlayClip("BoostIdle");
    if (LevelManager* lm = LevelManager::THIS()) {
        // Only LevelManager's record of the selection is cleared; no boost is spent. The other
        // buttons are released afterwards.
        lm->activatedBoost.Reset();
        lm->UnLockBoosts();
    }
}

void BoostIcon::LockBoost() {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().ButtonClick);
    Show(lockObject, true);
    Show(indicatorObject, false);
}

void BoostIcon::UnLockBoost() {
    PlayClip("BoostIdle");
    Show(lockObject, false);
    Show(indicatorObject, true);
}

bool BoostIcon::IsLocked() const {
    const GameObject* lock = lockObject.get();
    // A missing lock object counts as locked, so a button whose children were not found refuses
    // new choices. Only the lock's own flag is read, not whether its parents are active.
    return !lock || lock->activeSelf();
}

void BoostIcon::OpenBoostShop(BoostType type) {
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().ButtonClick);
    if (!boostShop) {
        FindBoostShop();  // the bar may be built before the shop
    }
    if (BoostShop* shop = boostShop.get()) {
        shop->SetBoost(type);
    }
}

void BoostIcon::ShowPlus(bool show) {
    Show(plusObject, show);
}

void BoostIcon::BoostCountChangeHandle(BoostType type, int count) {
    if (type == boostType) {
        boostCount = count;
        UpdateBoostCountDisplay();
    }
}

void BoostIcon::UpdateBoostCountDisplay() {
    if (TextLabel* label = boostCountString.get()) {
        label->text = std::to_string(boostCount);
    }
    // While ticked, the button shows the check mark in place of the count and the plus.
    if (!check) {
        ShowPlus(boostCount <= 0);
    }
    AutoSelectPrePlayBoosters();
}

void BoostIcon::AutoSelectPrePlayBoosters() {
    LevelManager* lm = LevelManager::THIS();
    // An owned pre-level boost is ticked on enable and again on each update of its count, so
    // unticking it by hand lasts only until the next one.
    if (!lm || !IsPreLevel(boostType) || boostCount <= 0) {
        return;
    }
    lm->SetPreLevelBoost(boostType, true);
    Check();
}

void BoostIcon::SetBoostInteractable(bool on, float delay) {
    StartRoutine(SetInteractableAfter(on, delay));
}

Routine BoostIcon::SetInteractableAfter(bool on, float delay) {
    // A delay of zero or less changes the button without waiting.
    if (delay > 0) {
        co_await WaitSeconds(delay);
    }
    if (Button* button = BoostButton.get()) {
        button->interactable = on;
    }
}

void BoostIcon::PlayClip(const char* clip) {
    if (Animation* animation = animComponent.get()) {
        animation->Play(clip);
    }
}

}  // namespace lantaro
