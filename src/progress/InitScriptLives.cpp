/*
 * Holds the saved lives between 0 and CapOfLife. Adding, spending and refilling go through
 * SetLife, which also raises the events telling whether lives are full.
 */
#include <algorithm>

#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"

namespace lantaro {

void InitScript::GrantFirstLaunch() {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    if (!saved.IsFirstTimeLaunch) {
        return;
    }
    SetLife(CapOfLife);
    SetGems(FirstGems);
    saved.IsFirstTimeLaunch = false;
}

int InitScript::Life() const {
    return GamePlayerPrefsData::Instance().Life;
}

void InitScript::SetLife(int value) {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    // Compares with the old count, so it must run before the store: with a cap of 5, going from 4
    // to 5 raises the event, staying at 5 does not.
    if (saved.Life < CapOfLife && value >= CapOfLife) {
        LifeFullEvent().Raise();
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    saved.Life = std::clamp(value, 0, std::max(CapOfLife, 0));
    saved.MarkChanged();
    if (saved.Life < CapOfLife) {
        LifeNotFullEvent().Raise();
    }
}

void InitScript::AddLife(int count) {
    SetLife(Life() + count);
}

void InitScript::SpendLife(int count) {
    if (Life() > 0) {
        SetLife(Life() - count);
    }
}

void InitScript::RestoreLifes() {
    SetLife(CapOfLife);
}

bool InitScript::IsMaxLife() const {
    return Life() >= CapOfLife;
}

}  // namespace lantaro
