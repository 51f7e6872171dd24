/*
 * Checks how the pool reuses blocks by size class, how many idle blocks it keeps and how it
 * behaves across threads. The tests observe it through returned addresses and the idle count, and
 * give each block back with the size it was requested with.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/SmallObjectPool.h"

using Engine::SmallObjectPool;

TEST(SmallObjectPoolTest, ABlockGivenBackServesTheNextAskOfItsSizeClass) {
    // (size given back, size asked next, same block expected)
    struct Case {
        std::size_t freed;
        std::size_t asked;
        bool reused;
    };
    // The pairs probe class edges. Up to 1024 bytes they fit steps of 16, so 17 and 32 share a
    // class and 33 starts the next; above that they fit steps of 64, as with 1025 to 1088. A freed
    // 24 does not serve an 8, so a bigger idle block is not used for a smaller class.
    const Case cases[] = {
        {1, 16, true},      {16, 9, true},      {17, 32, true},      {32, 33, false},    {24, 8, false},
        {1024, 1009, true}, {1025, 1088, true}, {1088, 1089, false}, {2048, 1985, true}, {1984, 1985, false},
    };
    for (const Case& c : cases) {
        void* block = SmallObjectPool::Allocate(c.freed);
        // Writing the full requested size lets a memory checker notice a block that is too short.
        std::memset(block, 0xab, c.freed);
        SmallObjectPool::Free(block, c.freed);
        void* next = SmallObjectPool::Allocate(c.asked);
        std::memset(next, 0xcd, c.asked);
        EXPECT_EQ(next == block, c.reused) << c.freed << " then " << c.asked;
        SmallObjectPool::Free(next, c.asked);
    }
}

TEST(SmallObjectPoolTest, AThreadKeepsOnlyABoundedNumberOfIdleBlocks) {
    // Earlier tests may have left idle blocks on this thread, so the counts are taken relative to
    // this start.
    const std::size_t idleBefore = SmallObjectPool::IdleBlocks();
    constexpr std::size_t Freed = 20000;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < Freed; ++i)
        blocks.push_back(SmallObjectPool::Allocate(16));
    for (void* block : blocks)
        SmallObjectPool::Free(block, 16);
    const std::size_t kept = SmallObjectPool::IdleBlocks() - idleBefore;
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, Freed / 2);

    // One byte above the pooled maximum must leave the idle count unchanged.
    void* large = SmallObjectPool::Allocate(SmallObjectPool::MaxPooledSize + 1);
    SmallObjectPool::Free(large, SmallObjectPool::MaxPooledSize + 1);
    EXPECT_EQ(SmallObjectPool::IdleBlocks() - idleBefore, kept) << "larger blocks go back to the heap";
}

TEST(SmallObjectPoolTest, BlocksFreedOnAnotherThreadServeThatThreadAndLeaveWithIt) {
    std::vector<void*> blocks;
    for (int i = 0; i < 64; ++i)
        blocks.push_back(SmallObjectPool::Allocate(48));
    std::size_t keptThere = 0;
    bool reusedThere = false;
    std::thread other([&] {
        for (void* block : blocks)
            SmallObjectPool::Free(block, 48);
        // The new thread starts with no idle blocks, so the count equals exactly the 64 freed
        // here.
        keptThere = SmallObjectPool::IdleBlocks();
        void* again = SmallObjectPool::Allocate(40);
        // Sizes 40 and 48 share a class, and the block freed last is handed out first.
        reusedThere = again == blocks.back();
        SmallObjectPool::Free(again, 40);
    });
    other.join();
    EXPECT_EQ(keptThere, blocks.size());
    EXPECT_TRUE(reusedThere);
    // The thread's idle blocks went back to the heap when it ended (the leak checker would say otherwise).
}
