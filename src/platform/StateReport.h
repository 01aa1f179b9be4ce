#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace lantaro {

class World;

// What a world reports of itself when asked (the scripted player's `dump`): named fields, each
// worked out by its producer at the moment of asking, in the order they were first set. A
// subsystem adds its own fields (lives, gems, the map) here instead of the report's code
// knowing them. One per world.
class StateReport {
  public:
    using Producer = std::function<nlohmann::json()>;

    static StateReport& Of(World& world);

    // Sets a field's producer, replacing an earlier one of that name in its place. A producer
    // that uses a component must be removed before that component ends.
    void Set(std::string name, Producer producer);
    void Remove(std::string_view name);

    // The fields in their order; within a field objects are the producer's (keys sorted).
    nlohmann::ordered_json Produce() const;

  private:
    std::vector<std::pair<std::string, Producer>> fields_;
};

}  // namespace lantaro
