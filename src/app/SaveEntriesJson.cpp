/*
 * Converts store entries to JSON and back. Both directions wrap a value in an object with one
 * member, "int" or "text", so the number 5 and the text "5" stay distinct. Reading is strict: the
 * first thing not of that form drops the whole result, so the caller gets both stores or nothing.
 * The session token's entry is left out on writing, so an export does not carry it.
 */
#include "app/SaveEntriesJson.h"

#include <cstdint>
#include <limits>

#include "online/SessionToken.h"

namespace lantaro {

namespace {

nlohmann::ordered_json StoreToJson(const SqlitePreferencesStore::Entries& entries) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        if (key == session_token::kKey) {
            continue;  // a secret: an export is a file anyone may be sent
        }
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            json[key] = {{"int", *number}};
        } else {
            json[key] = {{"text", std::get<std::string>(value)}};
        }
    }
    return json;
}

std::optional<StoredValue> ValueFromJson(const nlohmann::json& json) {
    if (!json.is_object() || json.size() != 1) {
        return std::nullopt;
    }
    // begin() can be read because the object has exactly one member here.
    const std::string& kind = json.begin().key();
    const nlohmann::json& value = json.begin().value();
    if (kind == "text" && value.is_string()) {
        return value.get<std::string>();
    }
    // The parser keeps non-negative whole numbers as unsigned 64-bit values. 9223372036854775807
    // still fits; 9223372036854775808 would turn negative in the conversion below, so it is
    // refused. A value written 1.0 is a floating number and fails is_number_integer().
    const bool tooLarge = value.is_number_unsigned() &&
                          value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max();
    if (kind == "int" && value.is_number_integer() && !tooLarge) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

bool StoreFromJson(const nlohmann::json& json, const char* name,
                   SqlitePreferencesStore::Entries& entries, std::string& error) {
    const auto store = json.find(name);
    if (store == json.end() || !store->is_object()) {
        error = std::string("\"") + name + "\" must be an object of entries";
        return false;
    }
    for (const auto& [key, entry] : store->items()) {
        auto value = ValueFromJson(entry);
        if (key.empty() || !value) {
            error = std::string(name) + " \"" + key +
                    "\" must be {\"int\": WHOLE NUMBER} or {\"text\": TEXT} under a non-empty key";
            return false;
        }
        // Entries added before a later fault stay in `entries`; SaveEntriesFromJson drops them
        // with its local object.
        entries.emplace(key, std::move(*value));
    }
    return true;
}

}  // namespace

nlohmann::ordered_json SaveEntriesToJson(const SaveEntries& entries) {
    return {{"secure", StoreToJson(entries.secure)}, {"plain", StoreToJson(entries.plain)}};
}

std::optional<SaveEntries> SaveEntriesFromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the file must hold one object with \"secure\" and \"plain\"";
        return std::nullopt;
    }
    // A misspelt store name is refused instead of its entries being silently passed over. Both
    // names are required: a store without entries must still be there as {}.
    for (const auto& [name, value] : json.items()) {
        if (name != "secure" && name != "plain") {
            error = "unknown member \"" + name + "\"";
            return std::nullopt;
        }
    }
    SaveEntries entries;
    if (!StoreFromJson(json, "secure", entries.secure, error) ||
        !StoreFromJson(json, "plain", entries.plain, error)) {
        return std::nullopt;
    }
    return entries;
}

}  // namespace lantaro
