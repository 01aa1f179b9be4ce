#pragma once

#include <cstddef>

namespace lantaro {

// Memory for routine frames, kept per thread by size class: a cascade starts and ends routines
// by the hundred (falls, destroys, waits), and each frame used to be a heap block of its own.
// Only memory is reused, as with BlockPool; frames larger than the largest class use the heap.
class FramePool {
  public:
    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size);

    static constexpr std::size_t kClassSize = 64;
    static constexpr std::size_t kClasses = 32;  // frames up to 2 KB
};

}  // namespace lantaro
