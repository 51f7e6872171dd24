/*
 * Drives pause locking, the daily reset timer and the connection watcher with hand-set clocks and
 * engine frames. The fakes keep their state in public fields, which a test sets before a call or
 * reads after it. The pause tests need only the fakes, while the coroutine-based ones run on a
 * host object made by the fixture and move forward when frames are stepped. Wall-clock time and
 * frame time are separate here: stepping frames leaves the fake clock where it is, and a new clock
 * value has no effect until a frame looks at it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "common/connection/ConnectionVerifier.h"
#include "common/shell/PauseHandlerController.h"
#include "common/shell/PauseHandlerModel.h"
#include "common/shell/PauseHandlerView.h"
#include "common/time/DailyResetProvider.h"
#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/ZoneGuard.h"
#include "engine/web/Reachability.h"
#include "foundation/routines/ICoroutineRunner.h"

namespace {

using namespace std::chrono;

class FakeTime final : public Quorvane::ITimeProvider {
public:
    float Time() const override { return 0; }
    float DeltaTime() const override { return 0; }
    float TimeScale() const override { return scale; }
    void SetTimeScale(float value) override { scale = value; }
    float scale = 1;
};

class FakeWallClock final : public IDateTimeProvider {
public:
    TimePoint UtcNow() const override { return now; }
    TimePoint Now() const override { return now; }
    // Unlike the other two, this depends on the local time zone, so a test expecting an exact
    // midnight has to fix the zone first.
    TimePoint Today() const override { return LocalMidnightOf(now); }
    TimePoint now{};
};

class FakeView final : public IPauseHandlerView {
public:
    void SetActive(bool value) override { active = value; }
    void PlayAnimation(const std::string& animation) override { played.push_back(animation); }
    Engine::Event<>& OnReadyToShowContent() override { return ready; }
    // Starts true so that the controller hiding the view on construction can be seen.
    bool active = true;
    std::vector<std::string> played;
    Engine::Event<> ready;
};

using Testing::ZoneGuard;

// A UTC instant from calendar fields.
system_clock::time_point Utc(int y, int mo, int d, int h, int mi = 0) {
    // The year{} operand makes the slashes build a date instead of dividing integers.
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi};
}

TEST(PauseHandlerModelTest, TwoLocksPauseAtTheFirstAndResumeAfterBoth) {
    FakeTime time;
    PauseHandlerModel model(time);
    std::vector<bool> changes;
    model.OnPauseChange().Add([&](bool p) { changes.push_back(p); });
    // Only the addresses matter: each int acts as a separate lock owner.
    int a = 0, b = 0;
    model.Pause(&a);
    model.Pause(&a);
    model.Pause(&b);
    EXPECT_EQ(time.scale, 0.0f);
    model.Unpause(&a);
    // b still holds its lock, so releasing a does not resume the game.
    EXPECT_TRUE(model.Paused());
    model.Unpause(&a);
    model.Unpause(&b);
    EXPECT_EQ(time.scale, 1.0f);
    // Three pauses and three unpauses give just two events, because only the change between
    // running and paused is reported.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Each pass releases its lock, so every Pause is a fresh one: the first five play "Pause" and the
// sixth "PauseFast". The view never reports an animation's end here, so the count alone decides.
TEST(PauseHandlerModelTest, TheSixthPauseIsFast) {
    FakeTime time;
    PauseHandlerModel model(time);
    FakeView view;
    PauseHandlerController controller(model, view);
    EXPECT_FALSE(view.active);
    int lock = 0;
    for (int i = 0; i < 6; ++i) {
        model.Pause(&lock);
        model.Unpause(&lock);
    }
    EXPECT_EQ(view.played,
              (std::vector<std::string>{"Pause", "Pause", "Pause", "Pause", "Pause", "PauseFast"}));
}

TEST(PauseHandlerModelTest, AfterTheAnimationEndsTheOverlayIsLeftAloneUntilUnpause) {
    FakeTime time;
    PauseHandlerModel model(time);
    FakeView view;
    PauseHandlerController controller(model, view);
    int a = 0, b = 0;
    int readyEvents = 0;
    model.OnReadyToShowContent().Add([&] { ++readyEvents; });
    model.Pause(&a);
    EXPECT_TRUE(view.active);
    // The fake plays nothing, so the end of the animation is raised by hand; the controller hands
    // it on to the model, which raises its own event.
    view.ready.Invoke();
    EXPECT_TRUE(model.ReadyToShowContent());
    EXPECT_EQ(readyEvents, 1);
    model.Unpause(&a);  // unpausing clears the ready state first, so the overlay hides
    EXPECT_FALSE(view.active);
    EXPECT_FALSE(model.ReadyToShowContent());
    model.Pause(&b);
    EXPECT_EQ(view.played.size(), 2u);
    // b still holds its lock, so it is disposal and not an unpause that hides the overlay.
    controller.Dispose();
    EXPECT_FALSE(view.active);
}

class RunnerTest : public ::testing::Test {
protected:
    class Host : public CoroutineRunnerBehaviour {};
    void SetUp() override {
        Engine::Runtime::Reset();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        // Reachability is global and the connection test leaves it at NotReachable, so it is put
        // back for whichever test follows.
        Engine::Reachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Runtime::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Runtime::Step();
    }
    Host* host = nullptr;
};

TEST_F(RunnerTest, ADailyResetBeforeTodayTurnsOverAtOnceAndThenAtLocalMidnight) {
    // The expected instants hold only in this zone: local midnight is 23:00 UTC in winter time and
    // 22:00 UTC in summer time.
    ZoneGuard zone("Europe/Berlin");
    FakeWallClock clock;
    clock.now = Utc(2026, 3, 28, 20);  // 21:00 local, the evening before the spring change
    DailyResetProvider reset(clock, host);
    int reached = 0;
    std::vector<IResetProvider::TimeSpan> ticks;
    reset.OnResetTimeReached().Add([&] { ++reached; });
    reset.OnTimeLeftChanged().Add([&](IResetProvider::TimeSpan left) { ticks.push_back(left); });
    // The last reset lies two days back, yet the event is raised once, not once per day passed.
    reset.Initialize(Utc(2026, 3, 26, 12));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(reset.NextReset(), Utc(2026, 3, 28, 23));  // local midnight, still winter time
    EXPECT_EQ(ticks.size(), 1u);

    Frames(31);  // half a second of 1/60 s steps, up to rounding
    EXPECT_EQ(ticks.size(), 2u);
    // This is 00:01 local time, a minute past the reset. Nothing happens until the next
    // half-second tick compares the clock with it.
    clock.now = Utc(2026, 3, 28, 23, 1);
    Frames(31);
    EXPECT_EQ(reached, 2);
    // The next day has 23 hours: midnight is now 22:00 UTC.
    EXPECT_EQ(reset.NextReset(), Utc(2026, 3, 29, 22));
}

TEST_F(RunnerTest, TheResetTimerStandsStillWhileTheGameIsPaused) {
    FakeWallClock clock;
    clock.now = Utc(2026, 6, 1, 12);
    DailyResetProvider reset(clock, host);
    int ticks = 0;
    reset.OnTimeLeftChanged().Add([&](IResetProvider::TimeSpan) { ++ticks; });
    reset.Initialize(clock.now);
    Engine::Time::SetTimeScale(0);
    // Two seconds of frames would bring about four ticks if the timer followed unscaled time.
    Frames(120);
    EXPECT_EQ(ticks, 1);
    Engine::Time::SetTimeScale(1);
    Frames(31);
    // Just one more tick arrives, so the paused frames were not saved up.
    EXPECT_EQ(ticks, 2);
}

TEST_F(RunnerTest, AReachabilityChangeIsReportedWithinASecondOnce) {
    ConnectionVerifier verifier(host);
    verifier.Initialize();
    EXPECT_TRUE(verifier.HasConnection());
    std::vector<bool> changes;
    verifier.OnConnectionStatusChanged().Add([&](bool c) { changes.push_back(c); });
    Engine::Reachability::Set(Engine::NetworkReachability::NotReachable);
    Frames(61);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    EXPECT_FALSE(verifier.HasConnection());
    // Two more seconds with the same status must add nothing, since only a change is reported.
    Frames(120);
    EXPECT_EQ(changes.size(), 1u);
}

TEST(FakeConnectionVerifierTest, SettingRaisesEveryTimeAndInitializeConnects) {
    FakeConnectionVerifier fake;
    EXPECT_FALSE(fake.HasConnection());
    int raised = 0;
    fake.OnConnectionStatusChanged().Add([&](bool) { ++raised; });
    fake.Initialize();
    fake.SetConnectionStatus(true);
    EXPECT_TRUE(fake.HasConnection());
    // Initialize raises the first event by connecting, and SetConnectionStatus(true) raises the
    // second although the status is already true.
    EXPECT_EQ(raised, 2);
}

}  // namespace
