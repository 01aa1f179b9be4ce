/*
 * Turns the adverts' JSON text into two ad unit ids and a table of events in InitScript.
 * ReadAdvertConfig checks the rows in order into a local table, and the first fault returns a
 * message naming its row; the economy is written only after the last row has passed.
 * LoadAdvertConfig fetches the text from the data folder and logs what went wrong, so a fault
 * never reaches its caller.
 */
#include "progress/AdvertConfig.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/Resources.h"
#include "platform/World.h"
#include "progress/InitScript.h"

namespace lantaro {

namespace {

constexpr const char* kFile = "config/adverts.json";
// The position is the value: AdTypeNamed casts the index to InitScript::AdType, so
// "ChartboostInterstitial" at index 1 becomes the enumerator with value 1. Keep the order in step
// with that enum.
constexpr std::array<std::string_view, 3> kAdTypes{"AdmobInterstitial", "ChartboostInterstitial",
                                                   "VideoAdsVideo"};

std::optional<GameState> StateNamed(std::string_view name) {
    // Relies on the states being numbered without gaps from 0; one numbered above RegenLevel would
    // not be found.
    for (std::int32_t s = 0; s <= static_cast<std::int32_t>(GameState::RegenLevel); ++s) {
        if (GameStateName(static_cast<GameState>(s)) == name) {
            return static_cast<GameState>(s);
        }
    }
    return std::nullopt;
}

std::optional<InitScript::AdType> AdTypeNamed(std::string_view name) {
    for (std::size_t t = 0; t < kAdTypes.size(); ++t) {
        if (kAdTypes[t] == name) {
            return static_cast<InitScript::AdType>(t);
        }
    }
    return std::nullopt;
}

// A missing key and a value that is not a string give the same result, so callers cannot tell them
// apart.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

std::optional<std::string> ReadAdvertConfig(std::string_view json, InitScript& economy) {
    // With exceptions switched off, broken text parses to a discarded value, which is no object
    // either, so one test covers both cases.
    const nlohmann::json config = nlohmann::json::parse(json, nullptr, false);
    if (!config.is_object()) {
        return "is not a JSON object";
    }
    std::vector<InitScript::AdEvent> table;
    // The list may be left out: the loop then does not run and the economy gets an empty table.
    const auto rows = config.find("adsEvents");
    if (rows != config.end() && !rows->is_array()) {
        return "adsEvents is not a list";
    }
    for (std::size_t i = 0; rows != config.end() && i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        const std::string where = "adsEvents[" + std::to_string(i) + "]";
        if (!row.is_object()) {
            return where + " is not an object";
        }
        const auto state = StateNamed(Text(row, "gameEvent"));
        const auto type = AdTypeNamed(Text(row, "adType"));
        const auto every = row.find("everyLevel");
        if (!state) {
            return where + ": gameEvent names no game state";
        }
        if (!type) {
            return where +
                   ": adType is none of AdmobInterstitial, ChartboostInterstitial, "
                   "VideoAdsVideo";
        }
        // The order matters: presence is tested before the value is touched, and its type before
        // it is read as a number. A value written 5.0 is refused as no integer. The upper bound
        // also lets the later conversion to int keep the value.
        if (every == row.end() || !every->is_number_integer() || every->get<long long>() < 0 ||
            every->get<long long>() > 1'000'000) {
            return where + ": everyLevel needs a whole number from 0 to 1000000";
        }
        table.push_back({.gameEvent = *state, .adType = *type, .everyLevel = every->get<int>()});
    }
    // No check comes after this point, so the economy never takes half a file. An id that is
    // absent replaces the earlier one too.
    economy.admobUIDAndroid = Text(config, "admobUIDAndroid");
    economy.admobRewardedUIDAndroid = Text(config, "admobRewardedUIDAndroid");
    economy.adsEvents = std::move(table);
    return std::nullopt;
}

void LoadAdvertConfig(World& world) {
    const auto text = ReadFile(world.resources().dataRoot() / kFile);
    if (!text) {
        world.log().Info(std::string(kFile) + " cannot be read: no interstitial adverts");
        return;
    }
    if (auto fault = ReadAdvertConfig(*text, InitScript::Instance())) {
        // The fault reads on from the file name, as in "config/adverts.json adsEvents[2]:
        // everyLevel needs ...".
        world.log().Error(std::string(kFile) + " " + *fault + ": no interstitial adverts");
    }
}

}  // namespace lantaro
