#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "level/LevelDefinition.h"

namespace lantaro {

// What a level file set, as `lantaro level check --json` prints it: numbers as in the file and
// one string of two-digit cell codes per grid row.
nlohmann::ordered_json LevelToJson(const std::string& file, const LevelDefinition& definition);

}  // namespace lantaro
