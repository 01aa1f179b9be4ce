/*
 * Hands out object slots, reusing the last one freed, and retires an id by changing its slot's
 * generation.
 */
#include "platform/Handle.h"

namespace lantaro {

ObjectId ObjectTable::Acquire() {
    if (!free_.empty()) {
        const std::uint32_t index = free_.back();
        free_.pop_back();
        return {index, generations_[index]};
    }
    generations_.push_back(1);
    return {static_cast<std::uint32_t>(generations_.size() - 1), 1};
}

void ObjectTable::Release(ObjectId id) {
    if (!IsAlive(id)) {
        return;
    }
    std::uint32_t& generation = generations_[id.index];
    // Wraps from UINT32_MAX to 1, since 0 means no object.
    generation = generation == UINT32_MAX ? 1 : generation + 1;
    free_.push_back(id.index);
}

}  // namespace lantaro
