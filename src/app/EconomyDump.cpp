/*
 * Turns the player's economy into JSON, both as one object and as separate live fields of a
 * world's state report. The object is built anew from the economy and saved-data singletons at
 * each call. Registering the fields builds it once just to learn its top-level keys, so a key
 * added to the object reaches the report without further work.
 */
#include "app/EconomyDump.h"

#include "platform/StateReport.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/InitScript.h"
#include "progress/TimerText.h"

namespace lantaro {

namespace {

// Without a positive counter the timer reads "" whatever time is left.
nlohmann::json Shop(int counter, float left, bool withHours) {
    return {{"counter", counter}, {"timer", counter > 0 ? TimerText(left, withHours) : ""}};
}

}  // namespace

nlohmann::json EconomyDumpJson() {
    InitScript& economy = InitScript::Instance();
    const GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    nlohmann::json boosts = nlohmann::json::object();
    for (int type = 0; type < kBoostTypeCount; ++type) {
        const auto boost = static_cast<BoostType>(type);
        boosts[std::string(BoostTypeName(boost))] = economy.GetBoostCount(boost);
    }
    // Both are needed: lives below the maximum and a saved start date to count from.
    const bool livesTimerRuns = !economy.IsMaxLife() && !saved.MapLifeTimerStartDate.empty();
    return {
        {"lives", economy.Life()},
        {"gems", economy.Gems()},
        {"boosts", std::move(boosts)},
        {"livesTimer",
         livesTimerRuns ? TimerText(economy.MapLifeTimer(), economy.TotalTimeForRestLifeHours > 0)
                        : ""},
        {"lifeShop", Shop(saved.LifeShopRefillCounter, economy.LifeShopRefillTimer(),
                          economy.TotalTimeForLifeShopHours > 0)},
        {"gemShop",
         Shop(saved.GemShopCounter, economy.GemShopTimer(), economy.TotalTimeForGemShopHours > 0)},
    };
}

void ReportEconomy(World& world) {
    StateReport& report = StateReport::Of(world);
    const nlohmann::json fields = EconomyDumpJson();  // items() does not keep a temporary
    for (const auto& field : fields.items()) {
        // Each callback owns a copy of its key, because `fields` is gone by the time a dump is
        // made.
        report.Set(field.key(), [key = field.key()] { return EconomyDumpJson()[key]; });
    }
}

}  // namespace lantaro
