#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Engine {

/// Recycles the small blocks that come and go every frame (routine frames and their handles), so a
/// steady frame does not go to the heap for them.
///
/// Blocks are sorted by size into classes, each with a free list per thread: a block freed goes to the
/// list of the thread that frees it, whichever thread took it, and a list keeps only a bounded number of
/// blocks. Blocks larger than the largest class, and every block freed after its thread's lists are
/// gone (thread exit, program exit), go straight to the heap.
class SmallObjectPool {
public:
    /// The largest block the pool recycles; larger ones are plain heap blocks.
    static constexpr std::size_t MaxPooledSize = 2048;

    /// A block of at least `size` bytes, aligned for any standard type.
    static void* Allocate(std::size_t size);
    /// Gives back a block of Allocate; `size` is the size it was asked with.
    static void Free(void* block, std::size_t size) noexcept;
    /// The blocks the calling thread's lists hold for reuse.
    static std::size_t IdleBlocks();
};

/// An allocator over SmallObjectPool, for allocate_shared and containers of small objects.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types are not pooled");
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(SmallObjectPool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { SmallObjectPool::Free(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

/// make_shared with the object and its count in one pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakePooledShared(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace Engine
