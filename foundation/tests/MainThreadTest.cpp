/*
 * Checks how work moves between worker threads and the main thread. The thread that calls
 * MainThread::Initialize becomes the main thread, here the test's own, and actions posted by
 * workers wait in a queue until Runtime::Step or Drain runs them on it. Most tests therefore post
 * from a worker, join it, and step before looking at results. The fixture resets the runtime and
 * the dispatcher around each test and gathers log messages. Awaiters and the TaskRunner are
 * covered through the same steps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "foundation/threading/EventAwaiter.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/SynchronizationContextAwaiter.h"
#include "foundation/threading/TaskRunner.h"

using Quorvane::Threading::MainThread;
using Quorvane::Threading::TaskRunner;

namespace {

class MainThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        MainThread::ResetForTests();
        logToken = Engine::Debug::AddListener([this](const Engine::LogEntry& e) {
            // Messages may be logged from worker threads, so logs is touched only under this lock.
            std::lock_guard lock(logMutex);
            logs.push_back(e.message);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed first; the resets below can then
        // log without reaching it.
        Engine::Debug::RemoveListener(logToken);
        MainThread::ResetForTests();
        Engine::Runtime::Reset();
    }
    int CountLogs(const std::string& text) {
        std::lock_guard lock(logMutex);
        return static_cast<int>(std::count(logs.begin(), logs.end(), text));
    }
    // Steps the runtime until the task ends, because a continuation posted to this thread runs
    // only when the queue is drained here. It gives up after 2000 rounds of at least 200
    // microseconds, about 0.4 seconds. A failed assertion ends only this helper, and the calling
    // test carries on.
    template <class T>
    void PumpUntilDone(const Engine::Task<T>& task) {
        for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
            Engine::Runtime::Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    int logToken = 0;
    std::mutex logMutex;
    std::vector<std::string> logs;
};

TEST_F(MainThreadTest, ScheduleOnTheMainThreadRunsBeforeItReturns) {
    MainThread::Initialize();
    bool ran = false;
    MainThread::Schedule([&] { ran = true; });
    EXPECT_TRUE(ran);
    auto task = MainThread::ScheduleTask([] {});
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(MainThreadTest, ActionsFromAWorkerRunInPostingOrderDuringTheNextDrain) {
    MainThread::Initialize();
    std::vector<int> order;
    std::thread worker([&] {
        MainThread::Schedule([&] { order.push_back(1); });
        // An empty action is accepted and dropped: the order below holds just 1 and 2.
        MainThread::Schedule(nullptr);
        MainThread::Schedule([&] { order.push_back(2); });
    });
    worker.join();
    // Both posts are complete once the worker is joined, so an empty list here shows that they
    // were queued and not run on the worker.
    EXPECT_TRUE(order.empty());
    Engine::Runtime::Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadTest, ManyWorkersPostingAtOnceLoseNothing) {
    MainThread::Initialize();
    constexpr int kThreads = 8, kEach = 500;
    std::atomic<int> ran{0};
    std::vector<std::thread> workers;
    std::atomic<bool> go{false};
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&] {
            // Each worker spins until all have been started, so that their posts really compete.
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < kEach; ++i)
                MainThread::Schedule([&] {
                    EXPECT_TRUE(MainThread::IsOnMainThread());
                    ++ran;
                });
        });
    }
    go = true;
    // Drain while the workers are still posting, so posts and drains really overlap.
    while (ran < kThreads * kEach && Engine::Time::frameCount() < 200000) {
        // The loop's frame limit turns a lost action into a failed count instead of an endless
        // wait.
        Engine::Runtime::Step();
        std::this_thread::yield();
    }
    for (auto& w : workers)
        w.join();
    // One more step after the joins runs anything posted after the loop's last drain. The total
    // must be 8 * 500 = 4000.
    Engine::Runtime::Step();
    EXPECT_EQ(ran.load(), kThreads * kEach);
}

TEST_F(MainThreadTest, ADrainSaysWhetherItRanAnythingAndAClearedQueueHasNothingLeft) {
    MainThread::Initialize();
    std::vector<int> ran;
    // Posts from a short-lived thread, since a call on the main thread would run at once and never
    // be queued. The join guarantees that the action is in the queue on return, and value is
    // copied because the action outlives that thread.
    const auto postFromAWorker = [&](int value) {
        std::thread([&ran, value] { MainThread::Schedule([&ran, value] { ran.push_back(value); }); }).join();
    };
    EXPECT_FALSE(MainThread::Drain());
    postFromAWorker(1);
    EXPECT_TRUE(MainThread::Drain());
    EXPECT_FALSE(MainThread::Drain());
    postFromAWorker(2);
    MainThread::ClearQueue();
    EXPECT_FALSE(MainThread::Drain());
    postFromAWorker(3);
    EXPECT_TRUE(MainThread::Drain());
    // 2 is missing because ClearQueue dropped it before a drain, while 3 shows that the queue
    // still works afterwards.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(MainThreadTest, WaitIdleReturnsOnceEveryPostedJobHasRunAndItsWorkIsSeen) {
    TaskRunner runner(4);
    // With no jobs posted the wait must return straight away.
    runner.WaitIdle();
    for (int round = 0; round < 20; ++round) {
        // Plain values, one per job: only the runner's wait orders the jobs' writes before the reads.
        std::vector<int> written(64, 0);
        // i and round are copied because they change while jobs are pending. written is captured
        // by reference, which holds only because WaitIdle returns before the vector goes out of
        // scope. Job 5 of round 3 writes 305.
        for (int i = 0; i < 64; ++i)
            runner.Post([&written, i, round] { written[i] = round * 100 + i; });
        runner.WaitIdle();
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(written[i], round * 100 + i) << round;
    }
}

TEST_F(MainThreadTest, BeforeInitializeNothingIsTheMainThreadAndCallsWaitForTheDispatcher) {
    // No thread counts as the main one yet, so even this thread's action is queued, with one log
    // message, and it survives until Initialize and a step run it.
    EXPECT_FALSE(MainThread::IsOnMainThread());
    bool ran = false;
    MainThread::Schedule([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(CountLogs("Main thread not initialized"), 1);
    MainThread::Initialize();
    Engine::Runtime::Step();
    EXPECT_TRUE(ran);
}

TEST_F(MainThreadTest, InitializingTwiceMakesOneDispatcher) {
    MainThread::Initialize();
    MainThread::Initialize();
    EXPECT_EQ(Engine::World::Get().FindObjectOfType<MainThread>(true),
              Engine::World::Get().FindObjectOfType<MainThread>(true));
    int count = 0;
    // A second dispatcher would sit on another root object of this scene and raise the count to 2.
    for (auto* root : Engine::SceneManager::DontDestroyOnLoadScene()->GetRootGameObjects())
        count += root->GetComponent<MainThread>() != nullptr ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST_F(MainThreadTest, AThrowingActionLeavesTheRestForTheNextFrame) {
    MainThread::Initialize();
    std::vector<int> order;
    std::thread worker([&] {
        MainThread::Schedule([] { throw std::runtime_error("boom"); });
        MainThread::Schedule([&] { order.push_back(2); });
    });
    worker.join();
    Engine::Runtime::Step();
    // The exception ends this drain without leaving Step. The second action stays queued and runs
    // in the next one.
    EXPECT_TRUE(order.empty());
    Engine::Runtime::Step();
    EXPECT_EQ(order, (std::vector<int>{2}));
}

// A running action holds no lock of the queue: a worker may post while it runs (a line it logs reaches
// listeners that post), and the action may wait for that worker.
TEST_F(MainThreadTest, AWorkerPostsWhileAnActionRunsAndItsWorkRunsInTheSameDrain) {
    MainThread::Initialize();
    std::vector<int> order;
    bool posted = false;
    std::promise<void> done;
    std::thread worker;
    // The action is posted from a separate thread because scheduling it here would run it at once,
    // outside any drain.
    std::thread([&] {
        MainThread::Schedule([&] {
            worker = std::thread([&] {
                MainThread::Schedule([&] { order.push_back(2); });
                // Signalled only after Schedule has returned, so a ready future proves that the
                // post was not held up by the running action.
                done.set_value();
            });
            // The time limit makes a blocked worker fail the test instead of hanging it.
            posted = done.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
            // 1 always comes before 2, since the worker's action can start only after this one has
            // returned to the drain.
            order.push_back(1);
        });
    }).join();
    Engine::Runtime::Step();
    worker.join();
    EXPECT_TRUE(posted) << "the worker waited for the action to end";
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadTest, ScheduleTaskFromAWorkerFaultsWithTheWorksException) {
    MainThread::Initialize();
    Engine::Task<int> value;
    Engine::Task<> failing;
    std::thread worker([&] {
        value = MainThread::ScheduleTask<int>(std::function<int()>([] { return 7; }));
        failing = MainThread::ScheduleTask([] { throw Engine::InvalidOperationException("bad"); });
    });
    worker.join();
    // The tasks were handed out on the worker, but their work waits for the step. The exception is
    // kept in the task and thrown again by Result.
    EXPECT_FALSE(value.IsCompleted());
    Engine::Runtime::Step();
    EXPECT_EQ(value.Result(), 7);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), Engine::InvalidOperationException);
}

Engine::Task<std::thread::id> AwaitWorkerThenReportThread() {
    // The short sleep keeps the awaited work running past the await, so the coroutine suspends and
    // has to be brought back to its thread.
    co_await TaskRunner::Instance().Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
    co_return std::this_thread::get_id();
}

TEST_F(MainThreadTest, ATaskAwaitedOnTheMainThreadResumesThere) {
    MainThread::Initialize();
    auto task = AwaitWorkerThenReportThread();
    PumpUntilDone(task);
    EXPECT_EQ(task.Result(), std::this_thread::get_id());
}

Engine::Task<std::thread::id> HopToContext(Engine::SynchronizationContext* context) {
    co_await Quorvane::Threading::SynchronizationContextAwaiterExtensions::GetAwaiter(context);
    co_return std::this_thread::get_id();
}

TEST_F(MainThreadTest, AwaitingTheContextContinuesInlineOnTheMainThreadAndHopsFromAWorker) {
    MainThread::Initialize();
    auto inlineTask = HopToContext(MainThread::Context());
    // Already on the context's thread, the await does not suspend, so the task is finished without
    // a step.
    EXPECT_TRUE(inlineTask.IsCompleted());

    Engine::Task<std::thread::id> hopped;
    std::thread worker([&] { hopped = HopToContext(MainThread::Context()); });
    worker.join();
    // On the worker the rest of the coroutine is posted to the context. It outlives that thread
    // and reports the main thread's id after the step.
    EXPECT_FALSE(hopped.IsCompleted());
    Engine::Runtime::Step();
    ASSERT_TRUE(hopped.IsCompleted());
    EXPECT_EQ(hopped.Result(), std::this_thread::get_id());
}

TEST_F(MainThreadTest, EventAwaiterCompletesOnceAndUnsubscribesOnTheFirstRaise) {
    Engine::Event<int> event;
    auto awaiter = EventAwaiter::ForEvent(event);
    // ForEvent subscribes right away, before anyone asks for the task, so an early raise is not
    // missed.
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_FALSE(awaiter->Task().IsCompleted());
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_TRUE(awaiter->Task().Result());
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(MainThreadTest, TaskRunnerRunsOnAWorkerAndUnwrapsReturnedTasks) {
    auto onWorker = TaskRunner::Instance().Run([] { return std::this_thread::get_id(); });
    EXPECT_NE(onWorker.Result(), std::this_thread::get_id());
    // The job itself returns a task, and Run hands back its inner value, so Result is 42 and not a
    // nested task.
    auto unwrapped = TaskRunner::Instance().Run([]() -> Engine::Task<int> { co_return 42; });
    EXPECT_EQ(unwrapped.Result(), 42);
    auto delay = TaskRunner::Instance().Delay(std::chrono::milliseconds(10));
    delay.Wait();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

}  // namespace
