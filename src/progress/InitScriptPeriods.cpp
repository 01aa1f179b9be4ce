/*
 * Measures the saved periods for life regeneration and the two shops' adverts. A period is a start
 * text in the saved data plus a length from the settings, and PeriodLeft turns the two into
 * seconds left by the device clock. The Grant methods count an advert and open a period; the Check
 * methods, once that period has run out, take one advert off the counter and either open the next
 * period or clear the start.
 */
#include <algorithm>

#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"
#include "progress/PeriodStart.h"

namespace lantaro {

namespace {

float Seconds(float hours, float minutes, float seconds) {
    return hours * 3600 + minutes * 60 + seconds;
}

}  // namespace

float InitScript::TotalTimeForRestLife() const {
    return Seconds(TotalTimeForRestLifeHours, TotalTimeForRestLifeMin, TotalTimeForRestLifeSec);
}

float InitScript::TotalTimeForLifeShop() const {
    return Seconds(TotalTimeForLifeShopHours, TotalTimeForLifeShopMin, TotalTimeForLifeShopSec);
}

float InitScript::TotalTimeForGemShop() const {
    return Seconds(TotalTimeForGemShopHours, TotalTimeForGemShopMin, TotalTimeForGemShopSec);
}

std::string InitScript::Now() const {
    return FormatPeriodStart(World::Current().deviceClock().Now());
}

// Returns 0 when no period runs. With a length of 3600, a start 600 seconds ago leaves 3000 and
// one 4000 seconds ago leaves 0. The start is taken by reference because an unusable one is
// rewritten.
float InitScript::PeriodLeft(std::string& start, float length) {
    if (IsNoPeriod(start)) {
        return 0;
    }
    World& world = World::Current();
    const DeviceTime now = world.deviceClock().Now();
    const auto begun = ParsePeriodStart(start, now.utcOffsetSeconds);
    // A start later than the clock, for instance after the device time was set back, would give a
    // negative elapsed time; the period restarts at full length instead.
    if (!begun || begun->utcSeconds > now.utcSeconds) {
        world.log().Warning("Period start " + start +
                            (begun ? " lies in the future" : " cannot be read") +
                            ": the period starts again now");
        start = FormatPeriodStart(now);
        GamePlayerPrefsData::Instance().MarkChanged();
        return length;
    }
    const auto elapsed = static_cast<float>(now.utcSeconds - begun->utcSeconds);
    // The upper bound is floored at 0 as well, so a negative length yields 0 and not an invalid
    // clamp range.
    return std::clamp(length - elapsed, 0.0f, std::max(length, 0.0f));
}

float InitScript::MapLifeTimer() {
    return PeriodLeft(GamePlayerPrefsData::Instance().MapLifeTimerStartDate,
                      TotalTimeForRestLife());
}

float InitScript::LifeShopRefillTimer() {
    return PeriodLeft(GamePlayerPrefsData::Instance().LifeShopRefillStartDate,
                      TotalTimeForLifeShop());
}

float InitScript::GemShopTimer() {
    return PeriodLeft(GamePlayerPrefsData::Instance().GemShopStartDate, TotalTimeForGemShop());
}

// Takes off one advert per expired period. A counter of 2 becomes 1 and a new period starts now; a
// counter of 1 becomes 0 and the start is emptied, so no period runs.
bool InitScript::CheckAdvertPeriod(int& counter, std::string& start, float left) {
    if (counter <= 0 || left > 0) {
        return false;
    }
    counter = std::max(counter - 1, 0);
    start = counter <= 0 ? std::string() : Now();
    GamePlayerPrefsData::Instance().MarkChanged();
    return true;
}

bool InitScript::CheckLifeShopPeriod() {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    // Leaves before LifeShopRefillTimer is called, since that call may rewrite the saved start.
    if (saved.LifeShopRefillCounter <= 0) {
        return false;
    }
    return CheckAdvertPeriod(saved.LifeShopRefillCounter, saved.LifeShopRefillStartDate,
                             LifeShopRefillTimer());
}

bool InitScript::CheckGemShopPeriod() {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    if (saved.GemShopCounter <= 0) {
        return false;
    }
    return CheckAdvertPeriod(saved.GemShopCounter, saved.GemShopStartDate, GemShopTimer());
}

void InitScript::GrantLifeRefillAdvert() {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    saved.LifeShopRefillCounter += 1;
    // A running period keeps its start, so a further advert raises the counter without prolonging
    // the wait.
    if (IsNoPeriod(saved.LifeShopRefillStartDate)) {
        saved.LifeShopRefillStartDate = Now();
    }
    SetLife(CapOfLife);
}

void InitScript::GrantFreeGemAdvert() {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    saved.GemShopCounter += 1;
    if (IsNoPeriod(saved.GemShopStartDate)) {
        saved.GemShopStartDate = Now();
    }
    AddGems(rewardedGems);
}

}  // namespace lantaro
