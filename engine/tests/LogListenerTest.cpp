/*
 * Checks how Debug hands log entries to its listeners: what happens when a listener logs in turn,
 * which entries carry a call path, and how calls from several threads and removal work together.
 * Listeners are global, so the tests remove by id the ones they add themselves.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/testing/TestSupport.h"

namespace {

// Gives repeated exceptions a shared call path, to be told apart from one that a test logs
// directly.
void LogFromOnePlace(const std::string& text) {
    Engine::Debug::LogException(Engine::InvalidOperationException(text));
}

TEST(LogListenerTest, AListenerMayLogAndWhatItLogsReachesTheListenersWithoutEndlessNesting) {
    Testing::LogCapture capture;
    int calls = 0;
    int id = Engine::Debug::AddListener([&](const Engine::LogEntry& entry) {
        ++calls;
        // This entry reaches the same listener again, so every level of nesting puts another
        // "seen: " in front.
        Engine::Debug::Log("seen: " + entry.message);
    });
    Engine::Debug::LogWarning("first");
    Engine::Debug::RemoveListener(id);
    Engine::Debug::Log("after removal");
    EXPECT_TRUE(capture.Contains(Engine::LogType::Warning, "first"));
    EXPECT_TRUE(capture.Contains(Engine::LogType::Log, "seen: first"));
    // Two prefixes show that an entry logged from inside a nested call is still delivered.
    EXPECT_TRUE(capture.Contains(Engine::LogType::Log, "seen: seen: first"));
    EXPECT_FALSE(capture.Mentions("seen: after removal"));
    // The nesting stops after a few levels instead of overflowing the stack.
    EXPECT_LT(calls, 10);
}

TEST(LogListenerTest, ExceptionEntriesCarryTheirCallPathAndOtherEntriesNone) {
    Testing::LogCapture capture;
    // A loop, so that both entries come from the very same call; two calls written out would be
    // two places in the test.
    for (int i = 0; i < 2; ++i)
        LogFromOnePlace("same");
    Engine::Debug::LogException(Engine::InvalidOperationException("other"));
    Engine::Debug::LogError("plain");
    std::vector<Engine::LogEntry> exceptions;
    for (const auto& entry : capture.Entries()) {
        if (entry.type == Engine::LogType::Exception)
            exceptions.push_back(entry);
        else
            EXPECT_TRUE(entry.stackTrace.empty()) << entry.message;
    }
    ASSERT_EQ(exceptions.size(), 3u);
    EXPECT_FALSE(exceptions[0].stackTrace.empty());
    EXPECT_EQ(exceptions[0].stackTrace, exceptions[1].stackTrace);
    EXPECT_NE(exceptions[0].stackTrace, exceptions[2].stackTrace);
    // Raw addresses can change from run to run, so none may show up in the trace.
    EXPECT_EQ(exceptions[0].stackTrace.find("[0x"), std::string::npos);
}

TEST(LogListenerTest, ListenersOfSeveralThreadsAreCalledOneAtATimeAndNotAfterRemoval) {
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> removed{false};
    std::atomic<bool> calledAfterRemoval{false};
    int id = Engine::Debug::AddListener([&](const Engine::LogEntry&) {
        // The flag is set only once RemoveListener has returned, so a call that finds it true
        // began too late.
        if (removed.load())
            calledAfterRemoval = true;
        // fetch_add returns the value before the addition; anything but 0 means another thread is
        // still in the listener.
        if (inside.fetch_add(1) != 0)
            overlapped = true;
        // Gives up the processor while inside, which makes an overlap more likely to show.
        std::this_thread::yield();
        inside.fetch_sub(1);
    });
    Engine::Debug::SetConsoleOutput(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i)
                Engine::Debug::Log("from a worker");
        });
    // Lets the workers get going, so that the removal can fall into the middle of their logging.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Engine::Debug::RemoveListener(id);
    removed = true;
    // Joining first means that late calls have happened before the flags are read, and that no
    // worker outlives them.
    for (auto& thread : threads)
        thread.join();
    Engine::Debug::SetConsoleOutput(true);
    EXPECT_FALSE(overlapped.load());
    EXPECT_FALSE(calledAfterRemoval.load());
}

}  // namespace
