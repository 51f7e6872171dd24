/*
 * Checks coroutine helpers: a slot that holds one routine at a time, waits that can be yielded, a
 * runner driven by hand and a global runner. Starting a routine runs its first step at once, so
 * after a start and n frames a routine that yields every frame has taken n + 1 steps. The
 * frame-driven tests derive their expected counts from that. The fixture resets the engine around
 * each test and creates a fresh host.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "foundation/routines/Yielder.h"

namespace {

class Host : public CoroutineRunnerBehaviour {};

class RoutinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, since it would take a host created earlier with it.
        Engine::Runtime::Reset();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override { Engine::Runtime::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Runtime::Step();
    }
    Host* host = nullptr;
};

// The counter rises before each yield, so the routine takes the given number of counted steps and
// ends on the resume after the last. It is held by reference and must outlive the routine.
Engine::Routine Counting(int& steps, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++steps;
        co_yield nullptr;
    }
}

TEST_F(RoutinesTest, StartingAgainStopsTheOldRoutineAndOnlyTheNewOneRaisesCompletion) {
    UniqueCoroutine unique(host);
    int completions = 0, oldSteps = 0, newSteps = 0;
    unique.OnCoroutineFullyExecuted().Add([&] { ++completions; });
    unique.Start(Counting(oldSteps, 5));
    Frames(1);
    unique.Start(Counting(newSteps, 2));
    Frames(5);
    // The old routine stepped once in Start and once in the single frame, then was replaced. The
    // new one does its 2 steps and ends, and it alone raises the completion event.
    EXPECT_EQ(oldSteps, 2);
    EXPECT_EQ(newSteps, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(unique.IsRunning());
}

TEST_F(RoutinesTest, ARoutineEndingInItsFirstStepCompletesBeforeStartReturnsYetStaysRunning) {
    UniqueCoroutine unique(host);
    int completions = 0;
    unique.OnCoroutineFullyExecuted().Add([&] { ++completions; });
    unique.Start(Engine::EmptyRoutine());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(unique.IsRunning());  // the handle returned afterwards is still kept
    // Stop clears the kept handle even though the routine has already ended.
    unique.Stop();
    EXPECT_FALSE(unique.IsRunning());
}

TEST_F(RoutinesTest, IsRunningDuringTheFirstStepBeforeAHandleExists) {
    UniqueCoroutine unique(host);
    bool seen = false;
    // The lambda is kept in a variable because a coroutine lambda reads its captures through the
    // closure, which must outlive the routine.
    auto probe = [&]() -> Engine::Routine {
        // The first step runs before the host has returned a handle, so the slot has to report
        // running by other means than the handle.
        seen = unique.IsRunning() && unique.CoroutineInstance() == nullptr;
        co_yield nullptr;
    };
    unique.Start(probe());
    EXPECT_TRUE(seen);
}

TEST_F(RoutinesTest, ARoutineStartedByTheFirstStepOfAnotherIsTheOneKeptAndStopped) {
    UniqueCoroutine unique(host);
    int outerSteps = 0, innerSteps = 0;
    auto inner = [&]() -> Engine::Routine {
        while (true) {
            ++innerSteps;
            co_yield nullptr;
        }
    };
    auto outer = [&]() -> Engine::Routine {
        // This inner Start finishes before the outer one gets its handle back. The outer call must
        // not overwrite the inner handle, or the Stop below would miss the routine that is still
        // stepping.
        unique.Start(inner());
        while (true) {
            ++outerSteps;
            co_yield nullptr;
        }
    };
    unique.Start(outer());
    Frames(2);
    EXPECT_EQ(outerSteps, 1);  // superseded by the routine it started: no step after its first
    // One step in Start and one in each of the two frames.
    EXPECT_EQ(innerSteps, 3);
    unique.Stop();
    EXPECT_FALSE(unique.IsRunning());
    Frames(2);
    EXPECT_EQ(innerSteps, 3);
}

TEST_F(RoutinesTest, StartWithoutOrAfterLosingTheHostThrowsNamingTheLastHost) {
    UniqueCoroutine empty;
    try {
        empty.Start(Engine::EmptyRoutine());
        FAIL();
    } catch (const Engine::InvalidOperationException& e) {
        // With no host ever set, the name at the end of the message stays empty.
        EXPECT_STREQ(e.what(), "Runner instance is not set. Used to be: ");
    }
    UniqueCoroutine unique(host);
    // Disposing gives up the host although the host itself is still alive.
    unique.Dispose();
    EXPECT_THROW(unique.Start(Engine::EmptyRoutine()), Engine::InvalidOperationException);

    // The slot is created while the host lives, so it can still name the host in the message after
    // the host is gone.
    UniqueCoroutine onDestroyed(host);
    Engine::GameObject::Destroy(host->GetGameObject());
    Frames(1);
    try {
        onDestroyed.Start(Engine::EmptyRoutine());
        FAIL();
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Runner instance is not set. Used to be: Host (Host)");
    }
}

TEST_F(RoutinesTest, SetupStopsOnTheOldHostWhileSetRunnerLeavesItRunning) {
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Host>();
    int steps = 0;
    UniqueCoroutine unique(host);
    unique.Start(Counting(steps, 10));
    // Changing the runner this way leaves the routine on its old host, where it goes on from 1
    // step to 3.
    unique.SetRunner(other);
    Frames(2);
    EXPECT_EQ(steps, 3);
    // The slot is pointed back at the host that really runs the routine, so that Setup stops it
    // there before switching. The count then stays at 3.
    unique.SetRunner(host);
    unique.Setup(other);
    Frames(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutinesTest, RestartingMidWaitDropsTheWait) {
    UniqueCoroutine unique(host);
    bool firstFinished = false, secondFinished = false;
    auto waitThen = [](float seconds, bool& flag) -> Engine::Routine {
        co_yield Engine::WaitForSeconds{seconds};
        flag = true;
    };
    unique.Start(waitThen(0.1f, firstFinished));
    Frames(3);
    unique.Start(waitThen(0.5f, secondFinished));
    // By now 15 frames, about 0.25 s, have passed since the first start, so a leftover wait of 0.1
    // s would have set its flag. The second wait has had only 12 frames, about 0.2 of its 0.5 s.
    Frames(12);
    EXPECT_FALSE(firstFinished);
    EXPECT_FALSE(secondFinished);
    Frames(30);
    EXPECT_TRUE(secondFinished);
    EXPECT_FALSE(firstFinished);
}

TEST_F(RoutinesTest, DeactivatingTheHostEndsTheRoutineWithoutCompletion) {
    UniqueCoroutine unique(host);
    int completions = 0, steps = 0;
    unique.OnCoroutineFullyExecuted().Add([&] { ++completions; });
    unique.Start(Counting(steps, 10));
    host->GetGameObject()->SetActive(false);
    host->GetGameObject()->SetActive(true);
    // Twelve frames would be enough for all 10 steps and the completion, had the routine survived
    // the switch.
    Frames(12);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(RoutinesTest, AThrowingStepIsLoggedAndLeavesTheHandleSet) {
    std::vector<std::string> logs;
    int token = Engine::Debug::AddListener([&](const Engine::LogEntry& e) { logs.push_back(e.message); });
    UniqueCoroutine unique(host);
    auto throwing = []() -> Engine::Routine {
        co_yield nullptr;
        throw Engine::InvalidOperationException("step failed");
    };
    // A second routine on the same host shows that the exception ends only the routine that threw.
    int otherSteps = 0;
    UniqueCoroutine other(host);
    other.Start(Counting(otherSteps, 3));
    unique.Start(throwing());
    Frames(4);
    // The listener refers to the local log list and must be removed before that list goes out of
    // scope.
    Engine::Debug::RemoveListener(token);
    EXPECT_TRUE(unique.IsRunning());
    EXPECT_EQ(otherSteps, 3);
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.front().find("step failed"), std::string::npos);
}

struct WaitCase {
    const char* name;
    std::function<Engine::Routine()> make;
    int framesUntilDone;  // frames stepped after the start at which the routine has ended
};

// The parameter comes through WithParamInterface because RoutinesTest already derives from the
// test base class.
class YielderWaitTest : public RoutinesTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(YielderWaitTest, EndsOnTheExpectedFrame) {
    bool done = false;
    auto wrap = [&](Engine::Routine inner) -> Engine::Routine {
        co_yield std::move(inner);
        done = true;
    };
    host->StartCoroutine(wrap(GetParam().make()));
    // Stops one frame short to prove that the wait does not end early. For an expected 0 the count
    // is -1, the loop does not run, and the wait must already be over.
    Frames(GetParam().framesUntilDone - 1);
    EXPECT_EQ(done, GetParam().framesUntilDone == 0);
    Frames(1);
    EXPECT_TRUE(done);
}

// The yielded WaitFrames object with a count of 2 ends on frame 3, one later than its count, while
// Yielder::WaitFrames(3) ends exactly on 3. The case names contain letters only because they
// become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Waits, YielderWaitTest,
    ::testing::Values(WaitCase{"ZeroSeconds", [] { return Yielder::Wait(0); }, 0},
                      WaitCase{"ThreeFrames", [] { return Yielder::WaitFrames(3); }, 3},
                      // 30 steps of 1/60 s sum to just under 0.5 s, so the wait ends one frame later.
                      WaitCase{"HalfSecond", [] { return Yielder::Wait(0.5f); }, 31},
                      WaitCase{"WaitFramesObject",
                               []() -> Engine::Routine { co_yield std::make_shared<WaitFrames>(2); }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutinesTest, YielderWaitStandsStillWhileTimeScaleIsZero) {
    bool done = false;
    auto r = [&]() -> Engine::Routine {
        co_yield Yielder::Wait(0.1f);
        done = true;
    };
    host->StartCoroutine(r());
    Engine::Time::SetTimeScale(0);
    Frames(100);
    EXPECT_FALSE(done);
    Engine::Time::SetTimeScale(1);
    // A wait of 0.1 s is about 6 frames of 1/60 s; the seventh leaves room for rounding.
    Frames(7);
    EXPECT_TRUE(done);
}

TEST_F(RoutinesTest, ManualRunnerMoveToEndRunsNestedRoutinesFirstAndBreakCutsOnlyTheNestedLevel) {
    std::vector<std::string> trace;
    auto inner = [&]() -> Engine::Routine {
        trace.push_back("inner1");
        co_yield nullptr;
        trace.push_back("inner2");
        co_yield nullptr;
        trace.push_back("inner3");
    };
    auto outer = [&]() -> Engine::Routine {
        trace.push_back("outer1");
        co_yield inner();
        trace.push_back("outer2");
        // The manual runner passes over this wait, so MoveToEnd reaches "outer3" without 100
        // seconds going by.
        co_yield Engine::WaitForSeconds{100};
        trace.push_back("outer3");
    };
    ManualCoroutineRunner manual;
    manual.StartCoroutine(outer());
    manual.MoveToEnd();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer1", "inner1", "inner2", "inner3", "outer2", "outer3"}));

    trace.clear();
    ManualCoroutineRunner cut;
    // The condition becomes true inside the nested routine, which is dropped before "inner3". The
    // outer routine continues as if the nested one had finished.
    cut.MoveToEndBreakFunc = [&] { return trace.back() == "inner2"; };
    cut.StartCoroutine(outer());
    cut.MoveToEnd();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer1", "inner1", "inner2", "outer2", "outer3"}));
}

TEST_F(RoutinesTest, GlobalRunnerIsMadeAgainAfterDestructionAndDelaysCalls) {
    auto* first = CoroutineRunner::Instance();
    EXPECT_EQ(first, CoroutineRunner::Instance());
    int calls = 0;
    // A delay of zero frames calls the action before returning; the delay of 2 below fires on the
    // second frame.
    CoroutineRunner::DelayCallByFrames(0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    CoroutineRunner::DelayCallByFrames(2, [&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(1);
    EXPECT_EQ(calls, 2);
    Engine::GameObject::DestroyImmediate(first->GetGameObject());
    auto* second = CoroutineRunner::Instance();
    // The new runner is checked for being alive and not compared with the old pointer, since a new
    // object may reuse the freed address.
    EXPECT_TRUE(Engine::IsAlive(second));
    EXPECT_EQ(second->GetGameObject()->Name(), "Coroutine Runner");
}

}  // namespace
