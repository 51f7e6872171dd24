/*
 * Covers the coroutine Task type: when a body runs, how results and exceptions reach the reader,
 * which thread an await resumes on, and what happens to waiting coroutines whose source or queued
 * continuation disappears. Small coroutines report their progress through pointers to test locals,
 * while TaskCompletionSource lets a test complete the awaited task by hand. The current
 * SynchronizationContext is shared state that decides where an await resumes, so it is set before
 * the coroutine starts and cleared after each test.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/SynchronizationContext.h"
#include "engine/core/Task.h"

using namespace Engine;

namespace {

/// A main-thread queue for the test thread; Pump runs what was posted.
class QueueContext : public SynchronizationContext {
public:
    void Post(std::function<void()> work) override {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(work));
    }
    // Runs work until the queue is empty, including work posted meanwhile, and returns how many
    // items ran. The lock covers just the removal of an item: work may call Post, which would
    // deadlock on this non-recursive mutex if it were still held.
    int Pump() {
        int ran = 0;
        while (true) {
            std::function<void()> work;
            {
                std::lock_guard lock(mutex);
                if (queue.empty())
                    return ran;
                work = std::move(queue.front());
                queue.pop_front();
            }
            work();
            ++ran;
        }
    }
    // Destroys the queued functions without running them, along with whatever they own.
    void Drop() {
        std::lock_guard lock(mutex);
        queue.clear();
    }

private:
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
};

// Lives inside a coroutine frame, so its destructor reports the end of that frame's scope whether
// the body finished or was abandoned while suspended.
struct TaskFrameGuard {
    bool* released;
    ~TaskFrameGuard() { *released = true; }
};

Task<int> Immediate(int value, bool* ran) {
    *ran = true;
    co_return value;
}

Task<int> Throws() {
    throw ArgumentException("bad argument");
    // Never reached, but its presence makes this function a coroutine. Without it the exception
    // would leave the call directly instead of being stored in the task.
    co_return 0;
}

Task<int> Doubled(Task<int> source, bool* reachedAwait) {
    *reachedAwait = true;
    int v = co_await source;
    co_return v * 2;
}

Task<std::string> Describe(Task<int> source) {
    try {
        // A faulted source rethrows its exception at the await, which is why the handler below can
        // catch it.
        int v = co_await source;
        co_return "value " + std::to_string(v);
    } catch (const ArgumentException& e) {
        co_return std::string("caught ") + e.what();
    }
}

// The resumed flag is set after the await, so it stays false if the source fails or the frame is
// released while waiting.
Task<> WaitsGuarded(Task<int> source, bool* released, bool* resumed) {
    TaskFrameGuard guard{released};
    co_await source;
    *resumed = true;
}

Task<> WaitsForWaiter(Task<> inner, bool* released) {
    TaskFrameGuard guard{released};
    co_await inner;
}

Task<std::thread::id> ResumedOn(Task<int> source) {
    co_await source;
    co_return std::this_thread::get_id();
}

class TaskTest : public ::testing::Test {
protected:
    // Tests install contexts that live on their own stack or heap, so the pointer is cleared lest
    // the next test start with a stale one.
    void TearDown() override { SynchronizationContext::SetCurrent(nullptr); }
};

TEST_F(TaskTest, ATaskStartsAtOnceAndCompletesInlineWhenItNeverSuspends) {
    bool ran = false;
    auto task = Immediate(4, &ran);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 4);
}

TEST_F(TaskTest, AnExceptionFaultsTheTaskAndIsRethrownToWhoeverAsks) {
    auto task = Throws();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), ArgumentException);
    // Reading the result once does not use up the exception; awaiting the same task raises it
    // again.
    EXPECT_EQ(Describe(task).Result(), "caught bad argument");
}

TEST_F(TaskTest, AnAwaitingTaskRunsUntilItsFirstAwaitAndGoesOnWhenTheSourceCompletes) {
    TaskCompletionSource<int> source;
    bool reached = false;
    auto doubled = Doubled(source.GetTask(), &reached);
    EXPECT_TRUE(reached);
    EXPECT_FALSE(doubled.IsCompleted());
    // No context is set, so the waiting coroutine resumes inside this call and its result, 21 * 2
    // = 42, is ready on the next line.
    EXPECT_TRUE(source.TrySetResult(21));
    EXPECT_EQ(doubled.Result(), 42);
}

TEST_F(TaskTest, ACompletionSourceCompletesOnlyOnce) {
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    // Once a result is set, a late exception is refused too, and the first value stays.
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(IOException("late"))));
    EXPECT_EQ(source.GetTask().Result(), 1);
}

TEST_F(TaskTest, CancellingFaultsWithOperationCanceled) {
    TaskCompletionSource<> source;
    EXPECT_TRUE(source.TrySetCanceled());
    EXPECT_THROW(source.GetTask().Result(), OperationCanceledException);
}

TEST_F(TaskTest, CallbacksRunOnCompletionOrAtOnceWhenAlreadyComplete) {
    TaskCompletionSource<int> source;
    int calls = 0;
    source.GetTask().OnCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    source.TrySetResult(1);
    EXPECT_EQ(calls, 1);
    source.GetTask().OnCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(TaskTest, AwaitingOnAThreadWithAContextResumesThroughThatContext) {
    QueueContext context;
    SynchronizationContext::SetCurrent(&context);
    TaskCompletionSource<int> source;
    // The await happens on this thread while the queue is current, which binds the continuation to
    // that queue no matter which thread completes the source.
    auto where = ResumedOn(source.GetTask());

    std::thread worker([&] { source.TrySetResult(1); });
    worker.join();
    // The worker has been joined, so the source is complete, yet the coroutine waits until Pump
    // runs its single queued continuation here.
    EXPECT_FALSE(where.IsCompleted());
    EXPECT_EQ(context.Pump(), 1);
    ASSERT_TRUE(where.IsCompleted());
    EXPECT_EQ(where.Result(), std::this_thread::get_id());
}

TEST_F(TaskTest, AbandoningASourceReleasesTheWaitingCoroutinesAndFaultsTheirTasks) {
    bool innerReleased = false, outerReleased = false, resumed = false;
    // Declared outside the block so that it outlives the source. Leaving the block destroys the
    // source uncompleted; the failure passes through the inner task to this one.
    Task<> outer;
    {
        TaskCompletionSource<int> source;
        auto inner = WaitsGuarded(source.GetTask(), &innerReleased, &resumed);
        outer = WaitsForWaiter(inner, &outerReleased);
        EXPECT_FALSE(innerReleased);
    }
    EXPECT_TRUE(innerReleased);
    EXPECT_TRUE(outerReleased);
    EXPECT_FALSE(resumed);
    ASSERT_TRUE(outer.IsFaulted());
    EXPECT_THROW(outer.Result(), BrokenPromiseException);
}

TEST_F(TaskTest, AContinuationDroppedByItsContextReleasesTheCoroutine) {
    bool released = false, resumed = false;
    auto context = std::make_unique<QueueContext>();
    SynchronizationContext::SetCurrent(context.get());
    TaskCompletionSource<int> source;
    auto waiting = WaitsGuarded(source.GetTask(), &released, &resumed);
    // Clearing the context now does not matter to the coroutine, which already chose the queue at
    // its await. Completing the source therefore only queues the continuation, and the frame stays
    // alive until the queue drops it.
    SynchronizationContext::SetCurrent(nullptr);
    source.TrySetResult(1);
    EXPECT_FALSE(released);
    context->Drop();
    EXPECT_TRUE(released);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(waiting.IsFaulted());
}

TEST_F(TaskTest, ReadyMadeTasksAreComplete) {
    EXPECT_EQ(Task<int>::FromResult(3).Result(), 3);
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    // Creating a faulted task does not throw; the stored exception surfaces when the result is
    // read.
    auto faulted = Task<int>::FromException(std::make_exception_ptr(TimeoutException("slow")));
    EXPECT_THROW(faulted.Result(), TimeoutException);
}

}  // namespace
