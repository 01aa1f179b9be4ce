/*
 * Runs the life regeneration timer as a routine that steps once a second. It starts on enable when
 * lives are below the cap, or later through the not-full event, and ends itself once lives are
 * full. The saved start date carries the progress, and timerRunning_ keeps a second routine from
 * starting.
 */
#include "progress/LIFESAddCounter.h"

#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"
#include "progress/PeriodStart.h"
#include "progress/TimerText.h"

namespace lantaro {

void LIFESAddCounter::OnEnable() {
    if (TextLabel* own = gameObject().GetComponent<TextLabel>()) {
        text = own->HandleOf(own);
    }
    InitScript& economy = InitScript::Instance();
    if (economy.Life() < economy.CapOfLife) {
        StartTimer();
    } else {
        DisableTimerDisplay();
    }
    lifeNotFull_ = InitScript::LifeNotFullEvent().Subscribe([this] { LifeNotFullEventHandler(); });
}

void LIFESAddCounter::OnDisable() {
    lifeNotFull_.Reset();
    LifeTimerCor.Stop();
    // A stopped routine never reaches its own reset of the flag; left true, it would keep
    // StartTimer from doing anything after the next enable.
    timerRunning_ = false;
}

void LIFESAddCounter::LifeNotFullEventHandler() {
    StartTimer();
}

void LIFESAddCounter::StartTimer() {
    // The routine's first step may add a life and so raise the event again: the flag, set
    // before the handle exists, keeps it single.
    if (!timerRunning_) {
        LifeTimerCor = StartRoutine(LifeTimerUpdate());
    }
}

Routine LIFESAddCounter::LifeTimerUpdate() {
    timerRunning_ = true;
    InitScript& economy = InitScript::Instance();
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    // A start already saved is kept, so time spent away counts. Without a start MapLifeTimer
    // returns 0, and the first step would give a life at once.
    if (economy.Life() < economy.CapOfLife && IsNoPeriod(saved.MapLifeTimerStartDate)) {
        saved.MapLifeTimerStartDate = economy.Now();
        saved.MarkChanged();
    }
    while (true) {
        if (economy.Life() >= economy.CapOfLife) {
            DisableTimerDisplay();
            timerRunning_ = false;
            LifeTimerCor = {};
            co_return;
        }
        float timer = economy.MapLifeTimer();
        if (timer <= 0) {
            // Below the cap, this raises the not-full event and re-enters StartTimer, which the
            // flag turns into a no-op.
            economy.AddLife(1);
            if (economy.Life() < economy.CapOfLife) {
                // The next period begins now, not at the old expiry: after three period lengths
                // away, one life is added and a full period follows.
                saved.MapLifeTimerStartDate = economy.Now();
            } else {
                // Lives are full: this step still shows 0, and the next one, a second later, hides
                // the timer and ends the routine.
                saved.MapLifeTimerStartDate.clear();
                timer = 0;
            }
        }
        UpdateTimerDisplay(timer);
        co_await WaitSeconds(1);
    }
}

void LIFESAddCounter::UpdateTimerDisplay(float timer) {
    isTimerDisplayed = true;
    if (TextLabel* label = text.get()) {
        label->text = TimerText(timer, InitScript::Instance().TotalTimeForRestLifeHours > 0);
        label->SetEnabled(true);
    }
    if (GameObject* shown = background.get(); shown && !shown->activeSelf()) {
        shown->SetActive(true);
    }
}

void LIFESAddCounter::DisableTimerDisplay() {
    isTimerDisplayed = false;
    if (GameObject* shown = background.get()) {
        shown->SetActive(false);
    }
    if (TextLabel* label = text.get()) {
        label->text.clear();
    }
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    // Clearing the start makes the next lost life begin a full period; the save is marked only if
    // there was something to clear.
    if (!saved.MapLifeTimerStartDate.empty()) {
        saved.MapLifeTimerStartDate.clear();
        saved.MarkChanged();
    }
}

}  // namespace lantaro
