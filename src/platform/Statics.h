#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace lantaro {

// The class-wide values of one world (the game's static instances and events). Each type gets
// one default-constructed value per world, so a fresh world starts with none of the previous
// world's state and two worlds never share one.
class Statics {
  public:
    template <class T>
    T& Get() {
        auto [it, inserted] = values_.try_emplace(std::type_index(typeid(T)));
        if (inserted) {
            it->second = std::shared_ptr<void>(std::make_shared<T>());
        }
        return *static_cast<T*>(it->second.get());
    }

    // Drops every value; destroyed in no particular order, so values must not use each other
    // when destroyed.
    void Clear() { values_.clear(); }

  private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace lantaro
