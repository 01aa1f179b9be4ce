#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace lantaro::golden {

// What a play is there to show, checked on every replay: a field of its result compared with a
// value, e.g. `sounds.BoosterKnitballUsed >= 2` or `squares.3 == "1 1 1 1"`.
struct Claim {
    std::string path;  // dotted: object keys and array indices
    std::string op;    // ==, >= or <=
    nlohmann::ordered_json value;

    std::string Text() const;
};

// Reads `PATH OP VALUE` (VALUE in JSON); gives the fault.
std::optional<std::string> ParseClaim(const std::string& text, Claim& claim);

// Nothing when the result bears the claim out, else what it holds instead.
std::optional<std::string> CheckClaim(const Claim& claim, const nlohmann::ordered_json& result);

}  // namespace lantaro::golden
