#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/store/SqlitePreferencesStore.h"

namespace lantaro {

// The raw entries of both stores as `lantaro save export` prints them and `import` reads them:
// {"secure": {"KEY": {"int": N} | {"text": "S"}, ...}, "plain": {...}}.
struct SaveEntries {
    SqlitePreferencesStore::Entries secure;
    SqlitePreferencesStore::Entries plain;
};

nlohmann::ordered_json SaveEntriesToJson(const SaveEntries& entries);

// Nothing when the object is not of that form; `error` names the first entry that is not.
std::optional<SaveEntries> SaveEntriesFromJson(const nlohmann::json& json, std::string& error);

}  // namespace lantaro
