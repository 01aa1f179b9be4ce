/*
 * Turns a provider name into an enum value, installs the matching adverts in a world and publishes
 * their state under the report key "adverts"; the report is set for None too, with the world's
 * existing services left in place.
 */
#include "app/AdvertProvider.h"

#include "platform/AdvertServices.h"
#include "platform/StateReport.h"
#include "platform/World.h"
#include "progress/InitScript.h"
#include "scenes/TestAdverts.h"

namespace lantaro {

std::optional<AdvertProvider> AdvertProviderNamed(std::string_view name) {
    if (name == "none") {
        return AdvertProvider::None;
    }
    if (name == "test") {
        return AdvertProvider::Test;
    }
    return std::nullopt;
}

void InstallAdverts(World& world, AdvertProvider provider) {
    AdvertServices& services = AdvertServices::Of(world);
    if (provider == AdvertProvider::Test) {
        const auto test = std::make_shared<TestAdverts>();
        services.Install(test, test);
    }
    // Looks the services up on each call instead of holding them, but keeps a reference to the
    // world, which must outlive the callback.
    StateReport::Of(world).Set("adverts", [&world] {
        const InitScript& economy = InitScript::Instance();
        const TestAdverts* test = TestAdvertsOf(world);
        return nlohmann::json{
            {"provider", AdvertServices::Of(world).videoAds().name()},
            {"requests", economy.adSourceCounter},
            {"lastSource",
             economy.LastAdSource == InitScript::AdSourceType::VideoAds ? "VideoAds" : "AdMob"},
            {"interstitials", economy.interstitialsShown},
            {"showing", test && test->showing()},
        };
    });
}

TestAdverts* TestAdvertsOf(World& world) {
    // Gives null when another provider is installed.
    return dynamic_cast<TestAdverts*>(&AdvertServices::Of(world).videoAds());
}

}  // namespace lantaro
