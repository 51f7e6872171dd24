/*
 * Checks Event, a list of listeners called in the order they were added, each removable by its
 * token or by owner and method. Most tests write calls into a vector and compare it whole, so both
 * order and repetition count. The later ones cover what may happen during a raise: listeners that
 * remove or add others, that destroy the event itself, or that run while further threads change
 * the list. A raise works with the listeners present at its start, and changes show from the next
 * raise on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Event.h"

namespace {

using Engine::Event;
using Engine::EventToken;

/// Listens by member function and notes each call with its own name.
struct EventRecorder {
    // Tells apart listeners that share one method but belong to different owners.
    std::string name;
    std::vector<std::string>* calls;
    void OnRaised(int value) { calls->push_back(name + ":" + std::to_string(value)); }
    // The extra word in the note separates this method from the non-const one on the same owner.
    void OnRaisedConst(int value) const { calls->push_back(name + " const:" + std::to_string(value)); }
};

}  // namespace

TEST(EventTest, ListenersRunInTheOrderAddedAndEachRemovalTakesOnlyItsOwn) {
    std::vector<std::string> calls;
    Event<int> event;
    EventRecorder first{"first", &calls};
    EventRecorder second{"second", &calls};
    event.Add(&first, &EventRecorder::OnRaised);
    const EventToken token = event.Add([&](int value) { calls.push_back("token:" + std::to_string(value)); });
    event.Add(&second, &EventRecorder::OnRaised);
    event.Add(static_cast<const EventRecorder*>(&first), &EventRecorder::OnRaisedConst);
    // The same owner and method as the first listener: duplicates are kept, so it will be called
    // twice.
    event.Add(&first, &EventRecorder::OnRaised);
    EXPECT_EQ(event.Count(), 5u);

    event.Invoke(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first:1", "token:1", "second:1", "first const:1", "first:1"}));

    // By owner and method, the most recent of the pair goes; the const method is another listener.
    calls.clear();
    // The pair is listed first and last. The last one goes, so "first" still runs ahead of
    // "second" afterwards.
    event.Remove(&first, &EventRecorder::OnRaised);
    event.Remove(token);
    event.Remove(token);  // gone already: nothing
    // The call operator raises the event just as Invoke does.
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:2", "second:2", "first const:2"}));

    calls.clear();
    event.Remove(static_cast<const EventRecorder*>(&first), &EventRecorder::OnRaisedConst);
    event.Remove(&second, &EventRecorder::OnRaised);
    event.Remove(&second, &EventRecorder::OnRaised);  // absent: nothing
    event(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:3"}));

    event.Clear();
    EXPECT_FALSE(event.HasListeners());
    event(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:3"}));
}

TEST(EventTest, ARaiseCallsTheListenersOfItsStartWhateverItsHandlersChange) {
    std::vector<std::string> calls;
    Event<> event;
    // Declared ahead of its listener because the first handler captures it by reference; the real
    // token is filled in before the raise.
    EventToken later = 0;
    event.Add([&] {
        calls.push_back("remover");
        event.Remove(later);
        event.Add([&] { calls.push_back("added"); });
    });
    later = event.Add([&] { calls.push_back("removed"); });

    event.Invoke();
    // The second listener still runs although the first has just removed it, and the one added
    // meanwhile has to wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "removed"}));

    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
    // Each raise added one more: the remover and two added listeners make three. The second raise
    // did not yet call its own addition.
    EXPECT_EQ(event.Count(), 3u);
}

TEST(EventTest, ReferenceArgumentsReachTheListenersAsThemselves) {
    Event<std::string&, const int&> event;
    // Both listeners work on the caller's string: "n=" becomes "n=7" and then "n=7!". With copies
    // it would stay "n=".
    event.Add([](std::string& text, const int& count) { text += std::to_string(count); });
    event.Add([](std::string& text, const int&) { text += "!"; });
    std::string text = "n=";
    const int count = 7;
    event.Invoke(text, count);
    EXPECT_EQ(text, "n=7!");
}

TEST(EventTest, ARemovedCallableIsReleasedAtOnceOrWhenTheRaiseThatHoldsItEnds) {
    Event<> event;
    auto capture = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = capture;
    EventToken token = event.Add([capture] {});
    // The copy inside the listener is now the sole owner, so the weak pointer expires exactly when
    // the event lets the callable go.
    capture.reset();
    event.Remove(token);
    EXPECT_TRUE(watch.expired()) << "no raise holds the removed listener";

    capture = std::make_shared<int>(0);
    const std::weak_ptr<int> held = capture;
    bool heldDuringRaise = false;
    event.Add([&] {
        // The token is captured by reference and assigned again below, so during the raise it
        // names the listener that follows this one.
        event.Remove(token);
        heldDuringRaise = !held.expired();
    });
    token = event.Add([capture] {});
    capture.reset();
    event.Invoke();
    EXPECT_TRUE(heldDuringRaise) << "the raise may still call the listener it started with";
    EXPECT_TRUE(held.expired()) << "released when that raise ended";
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, AListenerThatDestroysItsEventLetsTheRaiseFinishItsListeners) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> calls;
    event->Add([&](int value) {
        calls.push_back(value);
        // Destroys the event while its own Invoke is still running. The raise must therefore hold
        // what it needs independently of the event object.
        event.reset();
    });
    event->Add([&](int value) { calls.push_back(value + 1); });
    event->Invoke(1);
    // The second listener adds one to the value, so the 2 shows that it ran after the event was
    // gone.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(EventTest, RaisesOnSeveralThreadsEachCallEveryListenerTheyStartWithWhileOthersChangeTheList) {
    Event<int> event;
    std::atomic<int> steadyCalls{0};
    std::atomic<int> churnCalls{0};
    // Added before any thread starts, so every raise must find it.
    event.Add([&](int) { steadyCalls.fetch_add(1, std::memory_order_relaxed); });
    constexpr int Raises = 4000;
    constexpr int Changes = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < Raises; ++i)
                event.Invoke(i);
        });
    }
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < Changes; ++i) {
                const EventToken token =
                    event.Add([&](int) { churnCalls.fetch_add(1, std::memory_order_relaxed); });
                // Each thread removes only what it added itself, so all its changes cancel out in
                // the end.
                event.Remove(token);
            }
        });
    }
    // Joining makes the counts final and visible here, which is why relaxed increments are enough.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(steadyCalls.load(), 2 * Raises) << "every raise called the listener that was there throughout";
    EXPECT_EQ(event.Count(), 1u) << "no change was lost to another";
    // How often these listeners were called depends on timing, so that total is not checked. Reset
    // to zero, the counter shows that one more raise reaches none of them.
    churnCalls = 0;
    event.Invoke(0);
    EXPECT_EQ(churnCalls.load(), 0);
    EXPECT_EQ(steadyCalls.load(), 2 * Raises + 1);
}
