#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lantaro {

// The pass phrase and salt the encrypting store's key is derived from, read from
// config/save.json of the data folder. Never logged or printed.
struct SaveConfig {
    std::string passPhrase;
    std::string salt;
};

// Nothing when the file is missing or malformed or either text is empty; `error` says which,
// without quoting the values.
std::optional<SaveConfig> ReadSaveConfig(const std::filesystem::path& dataRoot, std::string& error);

}  // namespace lantaro
