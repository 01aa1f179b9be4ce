#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace lantaro {

// The class-wide values of one world (the game's static instances and events). Each type gets
// one default-constructed value per world, so a fresh world starts with none of the previous
// world's state and two worlds never share one.
class Statics {
  public:
    template <class T>
    T& Get() {
        // A slot number per type, shared by all worlds: asked every frame, so no hashing.
        static const std::size_t slot = nextSlot_.fetch_add(1, std::memory_order_relaxed);
        if (values_.size() <= slot || !values_[slot]) {
            // Made first: a constructor may ask for other values and grow the list.
            std::shared_ptr<void> made = std::make_shared<T>();
            if (values_.size() <= slot) {
                values_.resize(slot + 1);
            }
            values_[slot] = std::move(made);
        }
        return *static_cast<T*>(values_[slot].get());
    }

    // Drops every value; destroyed in no particular order, so values must not use each other
    // when destroyed.
    void Clear() { values_.clear(); }

  private:
    static inline std::atomic<std::size_t> nextSlot_{0};
    std::vector<std::shared_ptr<void>> values_;
};

}  // namespace lantaro
