#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

using Engine::Event;
using Engine::EventToken;

/// Listens by member function and notes each call with its own name.
struct EventRecorder {
    std::string name;
    std::vector<std::string>* calls;
    void OnRaised(int value) { calls->push_back(name + ":" + std::to_string(value)); }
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
    event.Add(&first, &EventRecorder::OnRaised);
    EXPECT_EQ(event.Count(), 5u);

    event.Invoke(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first:1", "token:1", "second:1", "first const:1", "first:1"}));

    // By owner and method, the most recent of the pair goes; the const method is another listener.
    calls.clear();
    event.Remove(&first, &EventRecorder::OnRaised);
    event.Remove(token);
    event.Remove(token);  // gone already: nothing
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
    EventToken later = 0;
    event.Add([&] {
        calls.push_back("remover");
        event.Remove(later);
        event.Add([&] { calls.push_back("added"); });
    });
    later = event.Add([&] { calls.push_back("removed"); });

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "removed"}));

    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
    EXPECT_EQ(event.Count(), 3u);
}

TEST(EventTest, ReferenceArgumentsReachTheListenersAsThemselves) {
    Event<std::string&, const int&> event;
    event.Add([](std::string& text, const int& count) { text += std::to_string(count); });
    event.Add([](std::string& text, const int&) { text += "!"; });
    std::string text = "n=";
    const int count = 7;
    event.Invoke(text, count);
    EXPECT_EQ(text, "n=7!");
}
