#pragma once

// Counts the heap allocations the program makes through operator new, so a benchmark can report how
// many a measured step makes. Include it in one source file of an executable only: it replaces the
// global allocation functions of that executable.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace BenchAllocations {

inline std::atomic<std::uint64_t> made{0};
inline thread_local std::uint64_t madeHere = 0;

/// The allocations made so far, on every thread.
inline std::uint64_t Count() {
    return made.load(std::memory_order_relaxed);
}

/// The allocations the calling thread has made so far: a step's own, without the background work
/// that happens to run meanwhile.
inline std::uint64_t ThreadCount() {
    return madeHere;
}

inline void* Allocate(std::size_t size, std::size_t alignment) {
    made.fetch_add(1, std::memory_order_relaxed);
    ++madeHere;
    if (size == 0)
        size = 1;
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

}  // namespace BenchAllocations

void* operator new(std::size_t size) {
    return BenchAllocations::Allocate(size, 0);
}
void* operator new[](std::size_t size) {
    return BenchAllocations::Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return BenchAllocations::Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return BenchAllocations::Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return BenchAllocations::Allocate(size, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return BenchAllocations::Allocate(size, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
