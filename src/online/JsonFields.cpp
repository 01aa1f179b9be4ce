/*
 * Reads typed values out of JSON through one lookup, Field, whose null result covers both a
 * non-object and a missing key.
 */
#include "online/JsonFields.h"

namespace lantaro {

namespace {

const nlohmann::json* Field(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    // Points into the caller's object, so it is valid only while that lives unchanged.
    return found == object.end() ? nullptr : &*found;
}

}  // namespace

std::string TextField(const nlohmann::json& object, std::string_view key, std::string fallback) {
    const nlohmann::json* field = Field(object, key);
    return field && field->is_string() ? field->get<std::string>() : std::move(fallback);
}

std::optional<long long> IntegerField(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* field = Field(object, key);
    // A number written as 3.0 is refused too, not rounded.
    if (!field || !field->is_number_integer()) {
        return std::nullopt;
    }
    return field->get<long long>();
}

std::optional<int> IntField(const nlohmann::json& object, std::string_view key, int low, int high) {
    const auto value = IntegerField(object, key);
    // Compared before narrowing, so 4294967297 is refused instead of wrapping to 1.
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

}  // namespace lantaro
