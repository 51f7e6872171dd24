/*
 * Checks when coroutines resume within a frame, how their waits measure time, and when their
 * frames are released. A Host component starts small routines that leave traces in a journal, a
 * step counter or a released flag; the test then advances the engine by hand and compares those
 * traces. The first step runs inside StartCoroutine, so a counter already reads 1 before a frame
 * has passed. Within a frame the order is fixed-step waits, Update, null and timed waits,
 * LateUpdate, then end-of-frame waits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;
using EngineTesting::EngineTest;
using EngineTesting::LogCapture;

namespace {

// Shared by Host and Logged, so that callbacks and routine steps land in one sequence. Being
// global it outlives a test, which is why the fixture clears it.
std::vector<std::string> routineJournal;

/// Sets its flag when the routine frame that holds it is destroyed.
struct FrameGuard {
    // Must outlive the routine, since the destructor writes through it.
    bool* released;
    ~FrameGuard() { *released = true; }
};

class Host : public Behaviour {
protected:
    void Update() override { routineJournal.push_back("Update"); }
    void LateUpdate() override { routineJournal.push_back("LateUpdate"); }
};

// Leaves 1 in the counter while waiting and 2 once resumed. The counter is passed by pointer so
// the test can read it between frames.
Routine Steps(YieldInstruction wait, int* steps) {
    ++*steps;
    co_yield wait;
    ++*steps;
}

// The name is taken by value: it is copied into the coroutine frame and stays valid after the
// caller's string is gone.
Routine Logged(YieldInstruction wait, std::string name) {
    routineJournal.push_back(name + ":first");
    co_yield wait;
    routineJournal.push_back(name + ":second");
}

// The loop has no exit, so the guard's destructor runs when the suspended frame is destroyed from
// outside. That makes the flag proof of release and not of a normal finish.
Routine Guarded(bool* released, int* steps) {
    FrameGuard guard{released};
    while (true) {
        ++*steps;
        co_yield WaitForSeconds{1.0f};
    }
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner:1");
    co_yield nullptr;
    log->push_back("inner:2");
}

// Yielding another routine makes this one wait until the inner one has finished.
Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer:1");
    co_yield Inner(log);
    log->push_back("outer:2");
}

Routine ThrowsOnSecondStep(int* steps) {
    ++*steps;
    co_yield nullptr;
    ++*steps;
    throw InvalidOperationException("step failed");
}

// The third increment must stay unreached: a counter of 3 would mean the routine outlived its
// host's deactivation.
Routine DeactivatesItsHost(GameObject* host, int* steps) {
    ++*steps;
    co_yield nullptr;
    ++*steps;
    host->SetActive(false);
    co_yield nullptr;
    ++*steps;
}

// The host goes away while this body is still executing. Its frame may not be freed until the
// co_yield suspends it, because destroying a running coroutine is undefined behaviour.
Routine DestroysItsHostAtOnce(GameObject* host, bool* released) {
    FrameGuard guard{released};
    GameObject::DestroyImmediate(host);
    co_yield nullptr;
}

// Same as DestroysItsHostAtOnce, but the destruction happens in a step resumed by the scheduler
// instead of inside StartCoroutine.
Routine DestroysItsHost(GameObject* host, bool* released) {
    FrameGuard guard{released};
    co_yield nullptr;
    GameObject::DestroyImmediate(host);
    co_yield nullptr;
}

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        routineJournal.clear();
        go = GameObject::Create("Host");
        host = go->AddComponent<Host>();
    }
    void TearDown() override {
        // The base teardown runs first, so anything it makes the host write to the journal is
        // cleared as well.
        EngineTest::TearDown();
        routineJournal.clear();
    }
    static void StepBy(double delta, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Runtime::StepWithDelta(delta);
    }

    GameObject* go = nullptr;
    Host* host = nullptr;
    // A fixture member, so routines still waiting when a test body ends do not hold a pointer to a
    // dead local.
    int steps = 0;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStartCoroutineAndANullWaitResumesAfterTheNextUpdate) {
    host->StartCoroutine(Logged(nullptr, "r"));
    EXPECT_EQ(routineJournal, (std::vector<std::string>{"r:first"}));
    Step();
    EXPECT_EQ(routineJournal, (std::vector<std::string>{"r:first", "Update", "r:second", "LateUpdate"}));
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

// A full frame runs and is cleared first, so the journal holds just the routine's two entries and
// one frame's callbacks.
TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    Step();
    routineJournal.clear();
    host->StartCoroutine(Logged(WaitForEndOfFrame{}, "r"));
    Step();
    EXPECT_EQ(routineJournal, (std::vector<std::string>{"r:first", "Update", "LateUpdate", "r:second"}));
}

TEST_F(RoutineTest, FixedStepResumesBeforeTheNextUpdate) {
    Step();
    routineJournal.clear();
    host->StartCoroutine(Logged(WaitForFixedUpdate{}, "r"));
    Step();
    EXPECT_EQ(routineJournal, (std::vector<std::string>{"r:first", "r:second", "Update", "LateUpdate"}));
}

TEST_F(RoutineTest, SecondsOfGameTimeResumeOnTheFirstFrameThatReachesThem) {
    host->StartCoroutine(Steps(WaitForSeconds{1.0f}, &steps));
    // Three frames reach 0.75 s, short of the wait; the fourth reaches exactly 1.0 s, which is
    // enough to resume.
    StepBy(0.25, 3);
    EXPECT_EQ(steps, 1);
    StepBy(0.25);
    EXPECT_EQ(steps, 2);
}

// After two frames, 0.5 s, the short wait is due. Five frames give 1.25 s, still under 1.5 s, and
// the sixth reaches it. The stopped routine keeps its count of 1 although its 0.25 s passed long
// ago.
TEST_F(RoutineTest, RoutinesWaitingDifferentSecondsEachResumeAtTheirOwnTime) {
    int shortSteps = 0, longSteps = 0, stoppedSteps = 0;
    auto stopped = host->StartCoroutine(Steps(WaitForSeconds{0.25f}, &stoppedSteps));
    host->StartCoroutine(Steps(WaitForSeconds{1.5f}, &longSteps));
    host->StartCoroutine(Steps(WaitForSeconds{0.5f}, &shortSteps));
    host->StopCoroutine(stopped);
    StepBy(0.25, 2);
    EXPECT_EQ(shortSteps, 2);
    EXPECT_EQ(longSteps, 1);
    StepBy(0.25, 3);
    EXPECT_EQ(longSteps, 1);
    StepBy(0.25);
    EXPECT_EQ(longSteps, 2);
    EXPECT_EQ(stoppedSteps, 1);
}

TEST_F(RoutineTest, SecondsOfGameTimeStandStillAtTimeScaleZero) {
    host->StartCoroutine(Steps(WaitForSeconds{0.5f}, &steps));
    Time::SetTimeScale(0);
    // Twenty frames would add 5 s at normal scale, but at scale zero they add nothing to the 0.5 s
    // wait.
    StepBy(0.25, 20);
    EXPECT_EQ(steps, 1);
    Time::SetTimeScale(1);
    StepBy(0.25, 2);
    EXPECT_EQ(steps, 2);
}

// The delta passed to StepBy still counts as real time at scale zero, so two frames of 0.25 s
// complete the wait.
TEST_F(RoutineTest, SecondsOfRealTimePassWhileTheTimeScaleIsZero) {
    Time::SetTimeScale(0);
    host->StartCoroutine(Steps(WaitForSecondsRealtime{0.5f}, &steps));
    StepBy(0.25);
    EXPECT_EQ(steps, 1);
    StepBy(0.25);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, ACustomWaitIsAskedEveryFrameUntilItLetsGo) {
    bool open = false;
    int asked = 0;
    std::shared_ptr<CustomYieldInstruction> wait = std::make_shared<WaitUntil>([&] {
        ++asked;
        return open;
    });
    host->StartCoroutine(Steps(wait, &steps));
    // The condition is asked once inside StartCoroutine, then once per frame: 1 + 3 gives the 4
    // expected below.
    EXPECT_EQ(asked, 1);
    Step(3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(asked, 4);
    open = true;
    Step();
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, ACustomWaitThatHoldsAlreadyDoesNotCostAFrame) {
    std::shared_ptr<CustomYieldInstruction> wait = std::make_shared<WaitUntil>([] { return true; });
    host->StartCoroutine(Steps(wait, &steps));
    EXPECT_EQ(steps, 2);
}

// The inner routine's end costs no extra frame: inner:2 and outer:2 both appear in the same step.
TEST_F(RoutineTest, ANestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    std::vector<std::string> log;
    host->StartCoroutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer:1", "inner:1"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"outer:1", "inner:1", "inner:2", "outer:2"}));
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyWereStarted) {
    host->StartCoroutine(Logged(nullptr, "a"));
    host->StartCoroutine(Logged(nullptr, "b"));
    routineJournal.clear();
    Step();
    EXPECT_EQ(routineJournal, (std::vector<std::string>{"Update", "a:second", "b:second", "LateUpdate"}));
}

// A single frame of 0.5 s makes all six waits due together. They must resume in start order and
// not by deadline, so "long" comes first although "shortest" asked for zero seconds. The zero wait
// still holds until the frame's pass, unlike a custom wait that is already true.
TEST_F(RoutineTest, RoutinesDueInOnePassResumeInStartOrderWhateverTheirWait) {
    struct Case {
        const char* name;
        YieldInstruction wait;
    };
    const std::vector<Case> cases = {
        {"long", WaitForSeconds{0.5f}},
        {"frame", nullptr},
        {"short", WaitForSeconds{0.25f}},
        {"real", WaitForSecondsRealtime{0.1f}},
        {"custom", std::shared_ptr<CustomYieldInstruction>(
                       std::make_shared<WaitUntil>([] { return Time::frameCount() >= 1; }))},
        {"shortest", WaitForSeconds{0.0f}},
    };
    for (const Case& c : cases)
        host->StartCoroutine(Logged(c.wait, c.name));
    routineJournal.clear();
    StepBy(0.5);
    EXPECT_EQ(routineJournal,
              (std::vector<std::string>{"Update", "long:second", "frame:second", "short:second",
                                        "real:second", "custom:second", "shortest:second", "LateUpdate"}));
}

TEST_F(RoutineTest, ManyLongWaitsStoppedEarlyAreReleasedAndTheOthersStillResume) {
    std::vector<Coroutine> handles;
    for (int i = 0; i < 500; ++i)
        handles.push_back(host->StartCoroutine(Steps(WaitForSeconds{1000.0f + i}, &steps)));
    int kept = 0;
    host->StartCoroutine(Steps(WaitForSeconds{1.0f}, &kept));
    for (auto& handle : handles)
        host->StopCoroutine(handle);
    StepBy(0.5, 3);
    EXPECT_EQ(kept, 2);
    // One first step from each of the 500 stopped routines and no second one. The count of zero
    // below also shows that stopped waits do not linger until their deadlines of 1000 s and more.
    EXPECT_EQ(steps, 500);
    EXPECT_EQ(CoroutineScheduler::Count(), 0u);
}

// Release happens inside SetActive, before another frame runs. Reactivating does not revive the
// routine: 4 s pass, well over its 1 s wait, and the count stays 1.
TEST_F(RoutineTest, DeactivatingTheHostDuringAWaitEndsTheRoutineAndReleasesItsFrame) {
    bool released = false;
    host->StartCoroutine(Guarded(&released, &steps));
    go->SetActive(false);
    EXPECT_TRUE(released);
    go->SetActive(true);
    StepBy(2.0, 2);
    EXPECT_EQ(steps, 1);
}

TEST_F(RoutineTest, DestroyingTheHostDuringAWaitEndsTheRoutineAndReleasesItsFrame) {
    bool released = false;
    host->StartCoroutine(Guarded(&released, &steps));
    GameObject::Destroy(go);
    Step();
    EXPECT_TRUE(released);
    EXPECT_EQ(CoroutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, AHostThatDeactivatesItselfInsideAStepEndsItsRoutine) {
    host->StartCoroutine(DeactivatesItsHost(go, &steps));
    Step(3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(host->RunningCoroutineCount(), 0);
}

TEST_F(RoutineTest, AHostDestroyedInsideItsOwnStepEndsTheRoutineSafely) {
    bool released = false;
    host->StartCoroutine(DestroysItsHost(go, &released));
    Step(2);
    EXPECT_TRUE(released);
    EXPECT_EQ(CoroutineScheduler::Count(), 0u);
}

// The flag is checked before a frame is stepped, so the release has to happen within
// StartCoroutine itself. Later checks ask the scheduler, as the host is gone.
TEST_F(RoutineTest, AHostDestroyedInsideTheFirstStepEndsTheRoutineBeforeStartReturns) {
    bool released = false;
    host->StartCoroutine(DestroysItsHostAtOnce(go, &released));
    EXPECT_TRUE(released);
    Step();
    EXPECT_EQ(CoroutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, AThrowingStepIsLoggedAndDropsOnlyThatRoutine) {
    LogCapture log;
    int other = 0;
    host->StartCoroutine(ThrowsOnSecondStep(&steps));
    bool released = false;
    host->StartCoroutine(Guarded(&released, &other));
    StepBy(0.5, 4);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(log.Contains(LogType::Exception, "InvalidOperationException: step failed"));
    // The surviving routine steps at 0, 1 and 2 s, so four frames of 0.5 s give 3; the exception
    // beside it did not disturb its timing.
    EXPECT_EQ(other, 3);
    EXPECT_EQ(host->RunningCoroutineCount(), 1);
    host->StopAllCoroutines();  // the surviving routine points at `released` on this stack
}

TEST_F(RoutineTest, StoppingARoutineReleasesItsFrame) {
    bool released = false;
    auto handle = host->StartCoroutine(Guarded(&released, &steps));
    host->StopCoroutine(handle);
    EXPECT_TRUE(released);
    StepBy(2.0, 2);
    EXPECT_EQ(steps, 1);
}

// The count of zero shows that creating the Routine object runs none of its body; the body begins
// when StartCoroutine accepts it, which it does not do here.
TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAnErrorAndReturnsNothing) {
    LogCapture log;
    go->SetActive(false);
    EXPECT_EQ(host->StartCoroutine(Steps(nullptr, &steps)), nullptr);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

}  // namespace
