/*
 * Holds named producers in a list and calls them to build one JSON object on request. A list
 * rather than a map keeps the order in which the names were first set.
 */
#include "platform/StateReport.h"

#include <algorithm>

#include "platform/World.h"

namespace lantaro {

StateReport& StateReport::Of(World& world) {
    return world.statics().Get<StateReport>();
}

void StateReport::Set(std::string name, Producer producer) {
    const auto it = std::find_if(fields_.begin(), fields_.end(),
                                 [&](const auto& field) { return field.first == name; });
    if (it != fields_.end()) {
        it->second = std::move(producer);
    } else {
        fields_.emplace_back(std::move(name), std::move(producer));
    }
}

void StateReport::Remove(std::string_view name) {
    std::erase_if(fields_, [&](const auto& field) { return field.first == name; });
}

nlohmann::ordered_json StateReport::Produce() const {
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    for (const auto& [name, producer] : fields_) {
        // The producer's value is converted as a whole, because the ordered and the plain JSON are
        // different types.
        report[name] = nlohmann::ordered_json(producer());
    }
    return report;
}

}  // namespace lantaro
