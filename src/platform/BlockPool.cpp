/*
 * Keeps freed blocks on a list threaded through the blocks themselves: Give writes the link into
 * the block and Take pops the newest, so each block must have room for a pointer.
 */
#include "platform/BlockPool.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LANTARO_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define LANTARO_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define LANTARO_POISON(block, size) ((void)(block), (void)(size))
#define LANTARO_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace lantaro {

BlockPool::~BlockPool() {
    while (head_) {
        LANTARO_UNPOISON(head_, size_);
        Free* next = head_->next;
        ::operator delete(head_);
        head_ = next;
    }
    closed_ = true;
}

void* BlockPool::Take() {
    if (!head_) {
        return ::operator new(size_);
    }
    Free* block = head_;
    // The link lies inside the poisoned block, so this comes before next is read.
    LANTARO_UNPOISON(block, size_);
    head_ = block->next;
    --kept_;
    return block;
}

void BlockPool::Give(void* block) {
    if (closed_ || kept_ >= kMaxKept) {
        ::operator delete(block);
        return;
    }
    auto* free = new (block) Free{head_};
    // Poisoned last, once the link is written.
    LANTARO_POISON(free, size_);
    head_ = free;
    ++kept_;
}

}  // namespace lantaro
