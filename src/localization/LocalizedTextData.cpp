/*
 * Turns a language's JSON table into a map from text id to text.
 */
#include "localization/LocalizedTextData.h"

#include <nlohmann/json.hpp>

#include "localization/LocalizedTextIds.h"

namespace lantaro {

LocalizedTextData LocalizedTextData::FromJson(std::string_view json, std::string* error) {
    LocalizedTextData data;
    // With exceptions turned off, broken JSON gives a discarded value, which is no object either,
    // so one test catches both failures.
    const nlohmann::json table = nlohmann::json::parse(json, nullptr, false);
    if (!table.is_object()) {
        if (error) {
            *error = table.is_discarded() ? "not valid JSON" : "not a JSON object";
        }
        return data;
    }
    // Goes through the known ids, not the table's members; a value that is not a string is
    // skipped.
    for (const std::string_view id : LocalizedTextIds()) {
        const auto member = table.find(id);
        if (member != table.end() && member->is_string()) {
            data.texts_.emplace(id, member->get<std::string>());
        }
    }
    return data;
}

// The shared empty string gives a missing id something lasting to refer to.
const std::string& LocalizedTextData::Text(std::string_view id) const {
    static const std::string kEmpty;
    const auto found = texts_.find(id);
    return found == texts_.end() ? kEmpty : found->second;
}

}  // namespace lantaro
