#pragma once

#include <cstddef>
#include <memory>

#include "platform/BlockPool.h"

namespace lantaro {

// A standard allocator that takes single objects from this thread's BlockPool of their size,
// for std::allocate_shared: a routine's shared state and its counts then share one pooled
// block instead of a heap block per started routine.
template <class T>
class PoolAllocator {
  public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}  // rebinding, as allocate_shared does

    T* allocate(std::size_t n) {
        return n == 1 ? static_cast<T*>(BlockPool::Of<T>().Take())
                      : std::allocator<T>().allocate(n);
    }
    void deallocate(T* object, std::size_t n) noexcept {
        if (n == 1) {
            BlockPool::Of<T>().Give(object);
        } else {
            std::allocator<T>().deallocate(object, n);
        }
    }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace lantaro
