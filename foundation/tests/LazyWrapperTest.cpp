/*
 * Checks that a LazyWrapper runs its factory on the first access, shares the value among copies
 * and threads, and tries again after the factory threw. The factories count their calls, so the
 * tests can tell one creation from several.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/lazy/LazyWrapper.h"

namespace {

using Quorvane::Lazy::ILazy;
using Quorvane::Lazy::Lazy;
using Quorvane::Lazy::LazyWrapper;

TEST(LazyWrapperTest, TheValueIsMadeOnFirstAccessOnlyAndCopiesShareIt) {
    int made = 0;
    LazyWrapper<std::string> screen([&] {
        ++made;
        return std::string("upgrade menu");
    });
    LazyWrapper<std::string> copy = screen;
    const ILazy<std::string>& view = copy;
    EXPECT_FALSE(view.IsValueCreated());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(view.Value(), "upgrade menu");
    EXPECT_TRUE(screen.IsValueCreated());
    // Equal addresses prove that both copies refer to one object, not to two equal strings.
    EXPECT_EQ(&screen.Value(), &view.Value());
    EXPECT_EQ(made, 1);
}

TEST(LazyWrapperTest, ALazyValueConvertsToAWrapper) {
    auto lazy = std::make_shared<Lazy<int>>([] { return 42; });
    LazyWrapper<int> wrapper = lazy;
    EXPECT_EQ(wrapper.Value(), 42);
    EXPECT_TRUE(lazy->IsValueCreated());
}

TEST(LazyWrapperTest, ConcurrentFirstAccessesMakeTheValueOnce) {
    std::atomic<int> made{0};
    LazyWrapper<std::unique_ptr<int>> shared([&] {
        ++made;
        // Keeps the factory busy long enough for other threads to arrive while the value is still
        // being made.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::make_unique<int>(7);
    });
    std::vector<std::thread> threads;
    // Each thread writes its own slot and all are joined before the reads, so no lock is needed.
    std::vector<int*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { seen[i] = shared.Value().get(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(made.load(), 1);
    for (int* p : seen)
        EXPECT_EQ(p, seen.front());
}

TEST(LazyWrapperTest, AFailingFactoryLeavesTheValueUnmadeForTheNextAccess) {
    int calls = 0;
    LazyWrapper<int> flaky([&]() -> int {
        // Counted before the throw, so the second access gets past this line and returns 5.
        if (++calls == 1)
            throw std::runtime_error("template missing");
        return 5;
    });
    EXPECT_THROW(flaky.Value(), std::runtime_error);
    EXPECT_FALSE(flaky.IsValueCreated());
    EXPECT_EQ(flaky.Value(), 5);
}

}  // namespace
