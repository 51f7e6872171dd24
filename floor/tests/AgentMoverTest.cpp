/*
 * Checks how an AgentMover walks paths, pauses and turns when an AgentMoverUpdater steps it. The
 * fixture runs a headless engine whose frames drive the updater through a coroutine host, while
 * distances and pauses are measured on a separate clock with a fixed step. A test makes movers,
 * gives them a path or a turn, runs some frames and compares positions, rotations and callback
 * counts. Since enabling a mover takes effect at the next step, frames have to run before a walk
 * shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestSupport.h"
#include "floor/navigation/AgentMover.h"
#include "floor/navigation/AgentMoverUpdater.h"
#include "foundation/core/Exceptions.h"
#include "foundation/routines/ICoroutineRunner.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Adds nothing of its own; it is a concrete runner that can sit on a scene object and so advance
// with the engine's frames.
class Host : public CoroutineRunnerBehaviour {};

// Walking and pauses count this clock; each engine frame steps the updater once.
class SteppedTime final : public Quorvane::ITimeProvider {
public:
    float Time() const override { return 0; }
    float DeltaTime() const override { return delta; }
    float TimeScale() const override { return 1; }
    void SetTimeScale(float) override {}
    // At speed 1 this moves a mover 0.1 per frame, which the expected positions below rely on.
    float delta = 0.1f;
};

bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

class AgentMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Runtime::SetHeadless(true);
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        updater = std::make_unique<AgentMoverUpdater>(*host);
    }
    // Movers hold the updater and the host, and the updater holds the host, so they go in that
    // order; the reset, which ends the scene with the host in it, comes last.
    void TearDown() override {
        movers.clear();
        updater.reset();
        Engine::Runtime::Reset();
    }

    // The movers are held by pointer, so a returned reference stays valid when the list grows.
    AgentMover& MakeMover(float moveSpeed = 1, float rotationSpeed = 4) {
        movers.push_back(std::make_unique<AgentMover>(moveSpeed, rotationSpeed, *updater, time, *host));
        return *movers.back();
    }
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            Engine::Runtime::Step();
    }
    // Walks `path` from the origin, enabled, counting arrivals.
    void Walk(AgentMover& mover, const AgentPath& path) {
        mover.SetPath(path, [this] { ++arrivals; });
        mover.Enable();
    }

    Host* host = nullptr;
    SteppedTime time;
    std::unique_ptr<AgentMoverUpdater> updater;
    std::vector<std::unique_ptr<AgentMover>> movers;
    int arrivals = 0;
};

TEST_F(AgentMoverTest, AWaypointNearerThanATenthIsReachedAndFartherOnesAreWalkedTo) {
    struct Case {
        float distance;
        bool arrivesAtOnce;
    };
    // At 0.09 the mover arrives without moving, so x stays 0. At 0.11 the first frame walks 0.1,
    // and the 0.01 that is left counts as reached in a later frame.
    for (const Case& c : {Case{0.09f, true}, Case{0.11f, false}, Case{0.0f, true}}) {
        arrivals = 0;
        AgentMover& mover = MakeMover();
        Walk(mover, AgentPath({{c.distance, 0, 0}}, NavPathStatus::Complete));
        Frames();
        EXPECT_EQ(arrivals, c.arrivesAtOnce ? 1 : 0) << c.distance;
        EXPECT_EQ(mover.Position().x, c.arrivesAtOnce ? 0 : std::min(c.distance, 0.1f)) << c.distance;
        EXPECT_TRUE(mover.Enabled()) << c.distance;  // arrival leaves the flag as it was
        Frames(3);
        EXPECT_EQ(arrivals, 1) << c.distance;  // once, and the mover has left the updater
    }
}

TEST_F(AgentMoverTest, AllValidCornersOfAReusedBufferAreWalkedInOrderAndNoMore) {
    // A 16-slot buffer holding 14 corners of a path and, as the 15th, a target off the mesh; the
    // last slot is left over from an earlier, longer path.
    auto buffer = std::make_shared<std::vector<Vector3>>(16);
    // The corners zigzag in x between 0 and 1, so a skipped corner would not be passed by chance
    // on a straight line.
    for (int i = 0; i < 14; ++i)
        (*buffer)[i] = {static_cast<float>(i % 2), 0, static_cast<float>(i)};
    (*buffer)[14] = {5, 0, 20};
    (*buffer)[15] = {-50, 0, -50};
    // The length of 15 bounds the path, not the 16 slots of the buffer: index 15 exists in the
    // vector, yet the path refuses it.
    const AgentPath path(buffer, 15, NavPathStatus::Partial);
    EXPECT_EQ(path.Length, 15);
    EXPECT_EQ(path[14], Vector3(5, 0, 20));
    try {
        (void)path[15];
        FAIL();
    } catch (const Quorvane::IndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Index:15 is equal or greater than length 15");
    }

    // Speed 100 makes steps of 10 units. The path is about 26.4 long with 14 hops, so 20 frames
    // are enough even at one corner per frame.
    AgentMover& mover = MakeMover(100);
    std::vector<Vector3> visited;
    mover.OnPositionChange().Add([&](Vector3 p) { visited.push_back(p); });
    Walk(mover, path);
    EXPECT_EQ(mover.PathStatus(), NavPathStatus::Partial);
    Frames(20);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(mover.Position(), Vector3(5, 0, 20));
    // Every corner after the first (the start itself) was reached on the way, in order.
    for (int i = 1; i < 15; ++i)
        EXPECT_NE(std::find(visited.begin(), visited.end(), path[i]), visited.end()) << i;
    EXPECT_EQ(mover.PathStatus(), NavPathStatus::Complete);  // the finished path is cleared
}

TEST_F(AgentMoverTest, AStartCornerIsPassedInTheSameFrameAndAnEmptyPathArrivesAtTheNextStep) {
    AgentMover& mover = MakeMover(1);
    std::vector<Quaternion> turns;
    mover.OnRotationChange().Add([&](Quaternion q) { turns.push_back(q); });
    Walk(mover, AgentPath({{0, 0, 0}, {1, 0, 0}}, NavPathStatus::Complete));
    Frames();
    EXPECT_NEAR(mover.Position().x, 0.1f, 1e-6f);
    ASSERT_EQ(turns.size(), 1u);  // a part of the way toward facing +x
    EXPECT_GT(turns[0].y, 0);
    // Facing +x is a yaw of 90 degrees, whose quaternion has y = sin(45°). A smaller positive y
    // means the turn has begun but not finished.
    EXPECT_LT(turns[0].y, std::sin(Engine::Mathf::PI / 4));

    AgentMover& idle = MakeMover();
    int idleArrivals = 0;
    // The arrival is not raised inside SetPath or Enable, so a caller can finish its own setup
    // before the callback runs.
    idle.SetPath(AgentPath(), [&] { ++idleArrivals; });
    idle.Enable();
    EXPECT_EQ(idleArrivals, 0);
    Frames();
    EXPECT_EQ(idleArrivals, 1);
}

TEST_F(AgentMoverTest, AdditionsAndRemovalsTakeEffectAtTheNextStepInTheOrderQueued) {
    AgentMover& flicker = MakeMover();
    flicker.SetPath(std::vector<Vector3>{{5, 0, 0}}, nullptr);
    flicker.Enable();
    // The queued addition and removal cancel out at the next step, so the mover does not walk at
    // all.
    flicker.Disable();
    Frames(2);
    EXPECT_EQ(flicker.Position(), Vector3::Zero());
    EXPECT_FALSE(flicker.Enabled());

    flicker.Enable();
    Frames(2);
    EXPECT_NEAR(flicker.Position().x, 0.2f, 1e-6f);
    updater->Dispose();  // the map disposes its updaters with its models: nothing walks any more
    Frames(2);
    EXPECT_NEAR(flicker.Position().x, 0.2f, 1e-6f);
}

TEST_F(AgentMoverTest, AnErrorInOneMoverIsLoggedAndTheOthersStillWalk) {
    Testing::LogCapture log;
    AgentMover& failing = MakeMover();
    AgentMover& walking = MakeMover();
    // The failing mover is enabled first, so its exception comes while the other one is still
    // waiting for its step.
    failing.SetPath(std::vector<Vector3>{}, [] { throw std::runtime_error("arrival failed"); });
    failing.Enable();
    walking.SetPath(std::vector<Vector3>{{0, 0, 5}}, nullptr);
    walking.Enable();
    Frames();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "arrival failed"));
    EXPECT_NEAR(walking.Position().z, 0.1f, 1e-6f);
}

TEST_F(AgentMoverTest, APauseHoldsTheWalkUntilItRunsOutAndASpeedFactorScalesTheSteps) {
    AgentMover& mover = MakeMover(1);
    int pauseEnds = 0;
    mover.OnPauseEnd().Add([&] { ++pauseEnds; });
    Walk(mover, AgentPath({{10, 0, 0}}, NavPathStatus::Complete));
    // Two frames use up 0.2 of the 0.25 seconds; the third passes the end and also walks its 0.1.
    mover.Pause(0.25f);
    EXPECT_TRUE(mover.Paused());
    Frames(2);
    EXPECT_EQ(mover.Position().x, 0);
    Frames();  // the pause runs out, and the walk goes on in the same step
    EXPECT_EQ(pauseEnds, 1);
    EXPECT_NEAR(mover.Position().x, 0.1f, 1e-6f);

    // The doubled speed makes a frame worth 0.2: from 0.1 to 0.3, and to 0.5 after the next
    // walking frame.
    mover.SetMoveSpeedMultiplier(2);
    Frames();
    EXPECT_NEAR(mover.Position().x, 0.3f, 1e-5f);
    mover.Pause(5);
    // Ending a pause by hand does not raise OnPauseEnd, so the count stays at 1.
    mover.Unpause();
    Frames();
    EXPECT_EQ(pauseEnds, 1);
    EXPECT_NEAR(mover.Position().x, 0.5f, 1e-5f);
}

TEST_F(AgentMoverTest, PlacingTheMoverClearsItsPathAndCallsTheStoredArrival) {
    AgentMover& mover = MakeMover();
    Walk(mover, AgentPath({{10, 0, 0}}, NavPathStatus::Partial));
    Frames();
    // The callback runs although the target at x = 10 was not reached, so an arrival handler must
    // not take the mover to be at the path's end.
    mover.SetPositionAndClearPath({3, 0, 3});
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(mover.Enabled());
    EXPECT_EQ(mover.PathStatus(), NavPathStatus::Complete);
    Frames(3);
    EXPECT_EQ(mover.Position(), Vector3(3, 0, 3));
}

TEST_F(AgentMoverTest, ATurnToTheSameRotationOrItsNegationCallsBackAtOnce) {
    AgentMover& mover = MakeMover();
    const Quaternion q = Quaternion::Euler(0, 70, 0);
    // Set before the listener is added, so that this change is not counted.
    mover.SetRotation(q);
    int turns = 0, done = 0;
    mover.OnRotationChange().Add([&](Quaternion) { ++turns; });
    mover.SmoothRotate(q, [&] { ++done; });
    // A quaternion and its negation describe the same rotation, so there is nothing to turn; both
    // callbacks come without a frame being run.
    mover.SmoothRotate({-q.x, -q.y, -q.z, -q.w}, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(turns, 0);
}

TEST_F(AgentMoverTest, ATurnTakesTheShortWayAndEndsAtItsTarget) {
    AgentMover& mover = MakeMover(1, 4);
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    // Blending straight toward the negated form would go round through 270 degrees, since its dot
    // product with the starting rotation is negative.
    const Quaternion negatedQuarter{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    std::vector<float> yaws;
    mover.OnRotationChange().Add([&](Quaternion q) {
        EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5f);
        yaws.push_back(q.EulerAngles().y);
    });
    int done = 0;
    mover.SmoothRotate(negatedQuarter, [&] { ++done; });
    Frames(20);
    EXPECT_EQ(done, 1);
    ASSERT_GE(yaws.size(), 2u);
    for (float yaw : yaws)
        EXPECT_LE(yaw, 90.01f);  // never round the long way through 180
    EXPECT_TRUE(Quaternion::SameRotation(mover.Rotation(), quarter));
}

TEST_F(AgentMoverTest, ATurnWithoutAPositiveRateArrivesAtItsNextStep) {
    // With such a rate the rotation is set inside the call, but the callback waits for the next
    // step, unlike a turn to the rotation already held.
    for (float rate : {0.0f, -2.0f, std::numeric_limits<float>::infinity()}) {
        AgentMover& mover = MakeMover(1, rate);
        int done = 0;
        mover.SmoothRotate(Quaternion::Euler(0, 120, 0), [&] { ++done; });
        EXPECT_TRUE(Quaternion::SameRotation(mover.Rotation(), Quaternion::Euler(0, 120, 0))) << rate;
        EXPECT_EQ(done, 0) << rate;
        Frames();
        EXPECT_EQ(done, 1) << rate;
    }
}

TEST_F(AgentMoverTest, NothingTurnsIntoANonNumberWhileTheGameIsPaused) {
    // The engine's time and the movers' clock are separate, so both have to be stopped.
    Engine::Time::SetTimeScale(0);
    time.delta = 0;
    // Infinity times a zero step is not a number, so an unguarded product would spoil the position
    // and rotation for good.
    AgentMover& endless =
        MakeMover(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
    AgentMover& turning = MakeMover(1, 4);
    Walk(endless, AgentPath({{4, 0, 4}}, NavPathStatus::Complete));
    int done = 0;
    turning.SmoothRotate(Quaternion::Euler(0, 90, 0), [&] { ++done; });
    Frames(5);
    EXPECT_EQ(endless.Position(), Vector3::Zero());
    EXPECT_TRUE(Finite(endless.Rotation()));
    EXPECT_TRUE(Finite(turning.Rotation()));
    EXPECT_EQ(done, 0);  // a paused turn waits

    Engine::Time::SetTimeScale(1);
    time.delta = 0.1f;
    Frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(endless.Position(), Vector3(4, 0, 4));
}

}  // namespace
