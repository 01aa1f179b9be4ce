/*
 * Turns a level definition that has been read into JSON for printing. The ordered JSON type keeps
 * the keys in the order they are set, so every level prints its fields alike, and enum values are
 * written as plain numbers.
 */
#include "app/LevelJson.h"

#include <algorithm>
#include <cstddef>

namespace lantaro {

namespace {

// The cast to int lets one template serve slots of number and enum types.
template <typename Value>
nlohmann::ordered_json Numbers(const std::array<Value, 2>& slots) {
    return nlohmann::ordered_json::array({static_cast<int>(slots[0]), static_cast<int>(slots[1])});
}

nlohmann::ordered_json CellRows(const LevelDefinition& definition) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    const std::vector<SquareBlocks>& cells = definition.levelSquaresFile;
    // At least one column: a step of zero would keep the loop below from ending, and a negative
    // count would become a huge unsigned one.
    const auto cols = static_cast<std::size_t>(std::max(definition.maxCols, 1));
    for (std::size_t first = 0; first < cells.size(); first += cols) {
        std::string row;
        // The second bound lets the last row be short: 7 cells in 3 columns give rows of 3, 3 and
        // 1.
        for (std::size_t i = first; i < first + cols && i < cells.size(); ++i) {
            if (i != first) {
                row += ' ';
            }
            // Block 2 with obstacle 1 reads "21"; the code has two digits as long as both values
            // are below ten.
            row += std::to_string(static_cast<int>(cells[i].block));
            row += std::to_string(static_cast<int>(cells[i].obstacle));
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

nlohmann::ordered_json LevelToJson(const std::string& file, const LevelDefinition& definition) {
    nlohmann::ordered_json json;
    json["file"] = file;
    json["target"] = static_cast<int>(definition.target);
    json["maxCols"] = definition.maxCols;
    json["maxRows"] = definition.maxRows;
    json["limitType"] = static_cast<int>(definition.limitType);
    json["limit"] = definition.limit;
    json["colorLimit"] = definition.colorLimit;
    json["star1"] = definition.star1;
    json["star2"] = definition.star2;
    json["star3"] = definition.star3;
    json["ingrCountTarget"] = Numbers(definition.ingrCountTarget);
    json["collectItems"] = Numbers(definition.collectItems);
    json["ingrTarget"] = Numbers(definition.ingrTarget);
    json["blocks"] = CountBlockGoal(definition);
    json["cells"] = CellRows(definition);
    return json;
}

}  // namespace lantaro
