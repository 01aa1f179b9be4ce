#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lantaro {

// Fields of an answer from outside, read without trusting its shape: a missing field, or one
// of another type, gives the fallback (or nothing), never an exception.
std::string TextField(const nlohmann::json& object, std::string_view key,
                      std::string fallback = {});
std::optional<long long> IntegerField(const nlohmann::json& object, std::string_view key);
// A whole number within [low, high], or nothing.
std::optional<int> IntField(const nlohmann::json& object, std::string_view key, int low, int high);

}  // namespace lantaro
