#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lantaro::golden {

// The fields where `got` differs from `expected`, one line each: `PATH: expected X, got Y`,
// down to the single array element or object key (`board.3`, `sounds.BoosterAppear`).
std::vector<std::string> DiffJson(const nlohmann::ordered_json& expected,
                                  const nlohmann::ordered_json& got);

}  // namespace lantaro::golden
