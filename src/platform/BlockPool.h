#pragma once

#include <cstddef>
#include <new>

namespace lantaro {

// Freed blocks of one size, kept on this thread for the next allocation of that size. Pieces
// come and go by the dozen in every cascade; with their objects and components drawn from
// here a cascade reaches the heap only while the pools are still filling up.
//
// Only memory is reused: an object made in a reused block is constructed, named, numbered and
// placed in the update order exactly as one made in fresh memory. Under AddressSanitizer a
// kept block is poisoned, so a use after free is still reported.
class BlockPool {
  public:
    explicit BlockPool(std::size_t size) : size_(size) {}
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Take();
    void Give(void* block);

    // The pool of this thread for blocks of type T's size.
    template <class T>
    static BlockPool& Of() {
        thread_local BlockPool pool(sizeof(T));
        return pool;
    }

  private:
    static constexpr std::size_t kMaxKept = 4096;  // beyond this, blocks go back to the heap

    struct Free {
        Free* next;
    };

    std::size_t size_;
    Free* head_ = nullptr;
    std::size_t kept_ = 0;
    bool closed_ = false;  // the thread is ending: blocks go straight back to the heap
};

// Gives a class the pool of its size. A derived class of another size, and anything freed
// once the thread's pool has closed, uses the heap as usual.
template <class T>
class Pooled {
  public:
    static void* operator new(std::size_t size) {
        return size == sizeof(T) ? BlockPool::Of<T>().Take() : ::operator new(size);
    }
    static void operator delete(void* block, std::size_t size) {
        if (size == sizeof(T)) {
            BlockPool::Of<T>().Give(block);
        } else {
            ::operator delete(block);
        }
    }
};

}  // namespace lantaro
