/*
 * Serves routine frames from one block pool per size class, and from the heap above the largest
 * class. Take and Give both derive the class from the size, so a frame must be given back with the
 * size it was taken with.
 */
#include "platform/FramePool.h"

#include <array>
#include <new>
#include <utility>

#include "platform/BlockPool.h"

namespace lantaro {

namespace {

template <std::size_t Class>
struct FrameBlock {
    alignas(
        __STDCPP_DEFAULT_NEW_ALIGNMENT__) unsigned char bytes[(Class + 1) * FramePool::kClassSize];
};

using PoolOf = BlockPool& (*)();

template <std::size_t... Class>
constexpr std::array<PoolOf, sizeof...(Class)> MakePools(std::index_sequence<Class...>) {
    return {&BlockPool::Of<FrameBlock<Class>>...};
}

constexpr std::array<PoolOf, FramePool::kClasses> kPools =
    MakePools(std::make_index_sequence<FramePool::kClasses>());

// The class whose blocks are the smallest to hold `size` bytes; kClasses when none does.
std::size_t ClassOf(std::size_t size) {
    // Sizes 1 to 64 give class 0, 65 gives 1, 2048 gives 31; 2049 gives 32, which is the heap.
    // Zero is handled apart, since size - 1 would wrap round.
    return size == 0 ? 0 : (size - 1) / FramePool::kClassSize;
}

}  // namespace

void* FramePool::Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    return c < kClasses ? kPools[c]().Take() : ::operator new(size);
}

void FramePool::Give(void* frame, std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c < kClasses) {
        kPools[c]().Give(frame);
    } else {
        ::operator delete(frame);
    }
}

}  // namespace lantaro
