#include "engine/core/SmallObjectPool.h"

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_POOL_ASAN 1
#endif
#endif

#ifdef VELMORA_POOL_ASAN
#include <sanitizer/asan_interface.h>
// A block on a free list is poisoned past its link, so a use after it was given back is still reported;
// the link stays readable, for the leak checker, which does not follow pointers in poisoned memory, to
// see the blocks a live thread keeps.
#define POOL_POISON(p, n) \
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(p) + sizeof(FreeBlock), (n) - sizeof(FreeBlock))
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Engine {
namespace {

// Classes of 16 bytes up to 1 KiB, then of 64 bytes up to the largest pooled size: close enough to the
// sizes asked that recycled blocks cost little more memory (and cache) than fresh ones.
constexpr std::size_t FineStep = 16;
constexpr std::size_t FineLimit = 1024;
constexpr std::size_t CoarseStep = 64;
constexpr std::size_t ClassCount =
    FineLimit / FineStep + (SmallObjectPool::MaxPooledSize - FineLimit) / CoarseStep;
// What one list may keep: enough for the routines of a busy frame, not a hoard.
constexpr std::size_t KeptBytesPerClass = 64 * 1024;
constexpr std::size_t MinKeptPerClass = 32;

constexpr std::size_t ClassOf(std::size_t size) {
    if (size <= FineLimit)
        return size == 0 ? 0 : (size - 1) / FineStep;
    return FineLimit / FineStep + (size - FineLimit - 1) / CoarseStep;
}
constexpr std::size_t ClassSize(std::size_t index) {
    if (index < FineLimit / FineStep)
        return (index + 1) * FineStep;
    return FineLimit + (index - FineLimit / FineStep + 1) * CoarseStep;
}
static_assert(ClassOf(SmallObjectPool::MaxPooledSize) == ClassCount - 1);
static_assert(ClassSize(ClassCount - 1) == SmallObjectPool::MaxPooledSize);
static_assert(ClassSize(ClassOf(FineLimit + 1)) == FineLimit + CoarseStep);

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    std::array<FreeBlock*, ClassCount> heads{};
    std::array<std::uint32_t, ClassCount> counts{};
};

// Plain data, usable at any time on its thread; `open` tells whether the lists take blocks.
thread_local Lists lists;
thread_local bool open = false;
thread_local bool closed = false;

// Gives the thread's kept blocks back to the heap when the thread ends.
struct Closer {
    ~Closer() {
        closed = true;
        open = false;
        for (std::size_t c = 0; c < ClassCount; ++c) {
            while (FreeBlock* block = lists.heads[c]) {
                POOL_UNPOISON(block, ClassSize(c));
                lists.heads[c] = block->next;
                ::operator delete(block);
            }
            lists.counts[c] = 0;
        }
    }
};

bool ListsOpen() {
    if (open)
        return true;
    if (closed)
        return false;
    // Registers the closer on the first use of this thread's lists.
    static thread_local Closer closer;
    open = true;
    return true;
}

}  // namespace

void* SmallObjectPool::Allocate(std::size_t size) {
    if (size > MaxPooledSize)
        return ::operator new(size);
    const std::size_t c = ClassOf(size);
    if (FreeBlock* block = lists.heads[c]) {
        POOL_UNPOISON(block, ClassSize(c));
        lists.heads[c] = block->next;
        --lists.counts[c];
        return block;
    }
    return ::operator new(ClassSize(c));
}

void SmallObjectPool::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr)
        return;
    if (size > MaxPooledSize) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = ClassOf(size);
    const std::size_t classSize = ClassSize(c);
    const std::size_t keep = std::max(MinKeptPerClass, KeptBytesPerClass / classSize);
    if (!ListsOpen() || lists.counts[c] >= keep) {
        ::operator delete(block);
        return;
    }
    auto* node = static_cast<FreeBlock*>(block);
    node->next = lists.heads[c];
    lists.heads[c] = node;
    ++lists.counts[c];
    POOL_POISON(block, classSize);
}

std::size_t SmallObjectPool::IdleBlocks() {
    std::size_t n = 0;
    for (std::uint32_t count : lists.counts)
        n += count;
    return n;
}

}  // namespace Engine
