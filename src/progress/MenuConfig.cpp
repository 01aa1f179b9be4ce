/*
 * Reads the menu settings on first use and keeps them in the world's statics, so later calls to Of
 * return the same object without touching the file.
 */
#include "progress/MenuConfig.h"

#include <nlohmann/json.hpp>

#include "platform/Resources.h"
#include "platform/World.h"

namespace lantaro {

const MenuConfig& MenuConfig::Of(World& world) {
    MenuConfig& config = world.statics().Get<MenuConfig>();
    if (!config.read) {
        config.Read(world);
    }
    return config;
}

void MenuConfig::Read(World& world) {
    // Set before reading, so a missing or broken file is tried and logged once, not on every call.
    read = true;
    const auto text = ReadFile(world.resources().FileFor("config/menu", ".json"));
    // With exceptions switched off, a syntax error yields a discarded value, which fails the
    // object test below just as the null value for a missing file does.
    const nlohmann::json json =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        world.log().Error(
            "config/menu.json is missing or not a JSON object: no web pages, no "
            "rating request");
        return;
    }
    const auto textOf = [&](const char* key) {
        const auto it = json.find(key);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    privacyPolicyURL = textOf("privacyPolicyURL");
    termsOfServiceURL = textOf("termsOfServiceURL");
    RateURL = textOf("RateURL");
    const auto every = json.find("ShowRateEvery");
    // A fraction such as 2.5 or a quoted "3" is not an integer and gives 0.
    ShowRateEvery = every != json.end() && every->is_number_integer() ? every->get<int>() : 0;
    if (ShowRateEvery <= 0) {
        world.log().Info("The rating request is off (ShowRateEvery " +
                         std::to_string(ShowRateEvery) + ")");
    }
}

}  // namespace lantaro
