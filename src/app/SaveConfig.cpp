/*
 * Reads two texts from one JSON file and accepts them only together. A malformed file, a missing
 * member, one that is not a string and an empty one all come out as an empty text, so a single
 * check covers them.
 */
#include "app/SaveConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace lantaro {

std::optional<SaveConfig> ReadSaveConfig(const std::filesystem::path& dataRoot,
                                         std::string& error) {
    const std::filesystem::path file = dataRoot / "config" / "save.json";
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // With exceptions turned off, malformed input gives a discarded value, for which is_object()
    // is false.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    const auto text = [&](const char* name) {
        const auto found = json.is_object() ? json.find(name) : json.end();
        return found != json.end() && found->is_string() ? found->get<std::string>()
                                                         : std::string();
    };
    SaveConfig config{.passPhrase = text("passPhrase"), .salt = text("salt")};
    if (config.passPhrase.empty() || config.salt.empty()) {
        error = file.string() + " needs a non-empty \"passPhrase\" and \"salt\"";
        return std::nullopt;
    }
    return config;
}

}  // namespace lantaro
