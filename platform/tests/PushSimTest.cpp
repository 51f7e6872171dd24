/*
 * Checks a simulated push service that hands tokens and messages to subscribed handlers on a
 * thread of its own. Messages come from inject calls or from a script file in a folder. Since
 * handlers run on another thread, the tests guard what they collect with a mutex or atomics, and
 * call WaitIdle before they judge what has arrived.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/notifications/PushSim.h"

namespace {

using Platform::Notifications::PushMessage;
using Platform::Notifications::PushSim;

TEST(PushSimTest, InjectedMessagesAndTokensArriveInOrderOnTheServiceThread) {
    PushSim sim;
    // Guards both lists, which are filled on the service thread and read on the test's thread.
    std::mutex mutex;
    std::vector<std::string> seen;
    std::vector<std::thread::id> threads;
    sim.SubscribeTokenReceived([&](const std::string& token) {
        std::lock_guard lock(mutex);
        seen.push_back("token " + token);
        threads.push_back(std::this_thread::get_id());
    });
    sim.SubscribeMessageReceived([&](const PushMessage& message) {
        std::lock_guard lock(mutex);
        // A message without an "id" is noted as "-", so a missing key does not throw inside the
        // handler.
        seen.push_back(std::string(message.NotificationOpened ? "opened " : "silent ") +
                       (message.Data.contains("id") ? message.Data.at("id") : "-"));
        threads.push_back(std::this_thread::get_id());
    });
    sim.InjectToken("abc");
    sim.Inject({true, {{"id", "promo"}}});
    sim.Inject({false, {}});
    // Returns once the queued deliveries are done; without it the lists could still be incomplete.
    sim.WaitIdle();

    std::lock_guard lock(mutex);
    EXPECT_EQ(seen, (std::vector<std::string>{"token abc", "opened promo", "silent -"}));
    for (auto id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        // Tokens and messages share one thread, which is why their order relative to each other is
        // kept.
        EXPECT_EQ(id, sim.ThreadId());
    }
    // The journal notes that a token came, never the token itself.
    for (const auto& line : sim.Journal())
        EXPECT_EQ(line.find("abc"), std::string::npos) << line;
}

TEST(PushSimTest, UnsubscribeWaitsForARunningHandlerAndNothingArrivesAfterIt) {
    PushSim sim;
    // The two flags hold the handler in a known place: inside says it has started, release lets it
    // finish.
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    std::atomic<int> calls{0};
    auto subscription = sim.SubscribeMessageReceived([&](const PushMessage&) {
        inside = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++calls;
    });
    sim.Inject({true, {}});
    // Waits until the handler is really running, as otherwise the subscription could end before
    // the message reaches it.
    while (!inside)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Unsubscribe blocks this thread, so another one has to free the handler. The 20 ms leave time
    // for Unsubscribe to be entered while the handler still runs.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    sim.Unsubscribe(subscription);
    // The handler counts just before it ends, so a count of 1 here means Unsubscribe waited for
    // it.
    EXPECT_EQ(calls.load(), 1);
    releaser.join();
    // The release flag stays set, so a handler called by mistake would run through and raise the
    // count to 2.
    sim.Inject({true, {}});
    sim.WaitIdle();
    EXPECT_EQ(calls.load(), 1);
}

TEST(PushSimTest, TheScriptIsDeliveredOnceTheFirstMessageHandlerListens) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("push-test-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream script(folder / PushSim::ScriptFileName);
        script << R"({"token": "t1", "messages": [{"opened": true, "data": {"isLocal": "true"}},
                                                   {"opened": false, "data": {"id": 7}}]})";
    }
    {
        // The sim lives in an inner block, so it is gone before its folder is removed.
        PushSim sim(folder);
        std::mutex mutex;
        std::vector<PushMessage> messages;
        sim.SubscribeMessageReceived([&](const PushMessage& message) {
            std::lock_guard lock(mutex);
            messages.push_back(message);
        });
        sim.WaitIdle();
        // A second handler must not start the script again: the first one still holds two
        // messages, not four.
        sim.SubscribeMessageReceived([](const PushMessage&) {});
        sim.WaitIdle();
        std::lock_guard lock(mutex);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_TRUE(messages[0].NotificationOpened);
        EXPECT_EQ(messages[0].Data.at("isLocal"), "true");
        // Message data is text, so the number 7 in the script arrives as "7".
        EXPECT_EQ(messages[1].Data.at("id"), "7");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
