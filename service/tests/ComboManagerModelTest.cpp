/*
 * Runs the combo meter frame by frame on the engine loop and checks how points fill it, drain from
 * it and set off a rush. Make builds the combo from interval settings and records its events and
 * meter readings, Seconds advances the game, and the tests then read timings and peaks out of the
 * recorded samples. Sound, music and analytics are doubles that write to one shared log. The last,
 * parameterised test checks which interval applies to a stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "foundation/providers/TimeProvider.h"
#include "foundation/routines/CoroutineRunner.h"
#include "service/combo/ComboManagerModel.h"
#include "service/tests/ComboTestDoubles.h"

namespace {

using namespace ComboTest;

class Host : public CoroutineRunnerBehaviour {};

// Seconds turns time into steps with this length, so it has to match what one engine step
// advances.
constexpr float kFrame = 1.0f / 60.0f;
const Engine::Vector3 kTable{1, 0, 2};

struct Sample {
    float time;
    float progress;
};

class ComboManagerModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine state is global, so it is reset before and after each test to keep tests
        // apart.
        Engine::Runtime::Reset();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        // The combo goes first, since it refers to the host, which lives in the engine's scene.
        combo.reset();
        Engine::Runtime::Reset();
    }

    /// Builds the combo with a display that lets every earned score reach the meter at once.
    void Make(std::vector<ComboIntervalSettings> intervals) {
        settings = std::make_unique<Settings>(std::move(intervals));
        combo = std::make_unique<ComboManagerModel>(*settings, *host, time, sounds, music, analytics);
        // Confirming the particle at once lets the points count without a view that would fly it
        // to the meter.
        combo->OnScoreEarned().Add([this](Engine::Vector3) {
            ++earned;
            combo->HandleParticleReached();
        });
        combo->OnComboProgress().Add([this](float progress, bool) {
            samples.push_back({time.Time(), progress});
        });
        combo->OnBoostStarted().Add([this] {
            log.emplace_back("OnBoostStarted");
            boostStartedAt = time.Time();
        });
        combo->OnBoostEnded().Add([this] {
            log.emplace_back("OnBoostEnded");
            boostEndedAt = time.Time();
            // Needs at least one progress sample before the rush ends, as back() on an empty
            // vector is undefined.
            shownAtBoostEnd = samples.back().progress;
        });
        combo->OnActiveChange().Add([this](bool active) { activeChanges.push_back(active); });
        combo->OnStartTracking().Add([this] { ++trackingStarts; });
    }

    void Seconds(float seconds) {
        // Rounded up to whole frames, so a partial frame still runs: 0.45 seconds make 27 steps.
        for (int i = 0; i < static_cast<int>(std::ceil(seconds / kFrame)); ++i)
            Engine::Runtime::Step();
    }

    float MaxProgressSince(float since) const {
        // Stays -1 when no sample is recent enough, so a missing update cannot pass for an empty
        // meter.
        float max = -1;
        for (const Sample& s : samples) {
            if (s.time >= since)
                max = std::max(max, s.progress);
        }
        return max;
    }

    Host* host = nullptr;
    Quorvane::TimeProvider& time = Quorvane::TimeProvider::Instance();
    // Shared by the doubles and the fixture's own listeners, so tests can check the order of calls
    // across them. It must stay declared before the doubles, which are built with it.
    CallLog log;
    Sounds sounds{log};
    Music music{log};
    Analytics analytics{log};
    std::unique_ptr<Settings> settings;
    std::unique_ptr<ComboManagerModel> combo;
    std::vector<Sample> samples;
    std::vector<bool> activeChanges;
    int trackingStarts = 0;
    int earned = 0;
    std::optional<float> boostStartedAt;
    std::optional<float> boostEndedAt;
    float shownAtBoostEnd = -1;
};

TEST_F(ComboManagerModelTest, TheThresholdCapsTheScoreAndNothingIsEarnedWhileChargedOrRushing) {
    // Each action is worth 3 points against a threshold of 10: three clients give 9, and the match
    // brings 12 and charges the meter before any frame has run.
    Make({Interval(0, true, 10, 0, 8, 3)});
    combo->StartTracking(0);
    for (int i = 0; i < 3; ++i) {
        combo->OnClientAssigned(kTable);
        EXPECT_FALSE(combo->Boosting());
    }
    combo->OnMatchAssigned(kTable);
    EXPECT_TRUE(combo->Boosting());
    EXPECT_EQ(earned, 4) << "the action that crosses the threshold is reported too";

    combo->OnOrderCollected(kTable);  // charged: the fill is still running
    combo->OnFoodServed(kTable);
    EXPECT_EQ(earned, 4);
    // Gives the fill time to finish, which is when the rush itself is announced.
    Seconds(0.5f);
    ASSERT_TRUE(boostStartedAt);
    EXPECT_FLOAT_EQ(MaxProgressSince(0), 1.0f) << "12 points are capped at the threshold of 10";

    combo->OnClientAssigned(kTable);  // rushing
    EXPECT_EQ(earned, 4);
    EXPECT_EQ(log, (CallLog{"OnBoostStarted", "PlayBoostStarted", "TransitionToCombo 1", "RushMode 0"}));
}

TEST_F(ComboManagerModelTest, PointsDrainAtTheDecayRateAndTheNextPointsAddToWhatIsLeft) {
    // One client gives 5 of 10 points, a meter at 0.5. At 2 points a second that drains in 5 / 2 =
    // 2.5 seconds, which leaves 1.5 of the 4 seconds below for the fill.
    Make({Interval(0, true, 10, 2, 8, 5)});
    combo->StartTracking(0);
    combo->OnClientAssigned(kTable);
    Seconds(4);

    std::optional<float> filled, drained;
    for (const Sample& s : samples) {
        // The exact comparison works because 0.5 has an exact float value and the fill is expected
        // to end right on its target.
        if (!filled && s.progress == 0.5f)
            filled = s.time;
        if (filled && !drained && s.progress <= 0)
            drained = s.time;
    }
    ASSERT_TRUE(filled && drained);
    EXPECT_NEAR(*drained - *filled, 2.5f, 2 * kFrame);
    const float left = samples.back().progress;
    EXPECT_LE(left, 0.0f);
    // One frame drains 2 / 60 = 0.033 points, or about 0.0033 of the meter, so the overshoot of
    // the last step stays well inside 0.01.
    EXPECT_GT(left, -0.01f) << "the drain stops at the first frame that reaches 0, without clamping";

    const float earnedAt = time.Time();
    combo->OnClientAssigned(kTable);
    Seconds(0.45f);
    EXPECT_NEAR(MaxProgressSince(earnedAt), left + 0.5f, 1e-5f);
    // Had the first 5 points not drained, these 5 would have reached the threshold of 10.
    EXPECT_FALSE(combo->Boosting());
}

TEST_F(ComboManagerModelTest, ARushEmptiesTheMeterOverItsDurationThenEndsAndTheStageMusicReturns) {
    // One serving worth 10 points charges the meter, and with a decay of 0 the later fall must
    // come from the rush. The interval that starts at stage 2 also covers stage 4, the stage
    // tracked here.
    Make({Interval(2, true, 10, 0, 8, 10)});
    combo->StartTracking(4);
    combo->OnFoodServed(kTable);
    Seconds(0.5f);
    ASSERT_TRUE(boostStartedAt);
    // Leaves 0.2 seconds beyond the 8 of the rush for its end to be reported.
    Seconds(8.2f);
    ASSERT_TRUE(boostEndedAt);
    EXPECT_NEAR(*boostEndedAt - *boostStartedAt, 8.0f, 2 * kFrame);

    std::vector<float> rush;
    for (const Sample& s : samples) {
        // Strictly later than the start, so the samples of the fill stay out.
        if (s.time > *boostStartedAt)
            rush.push_back(s.progress);
    }
    // 8 seconds at 60 frames give about 480 samples; the bound allows some slack and also guards
    // the indexing below.
    ASSERT_GT(rush.size(), 400u);
    // One frame takes about 1 / 480 of the meter, so the first sample should be near 0.998 and the
    // last but one near 0.002.
    EXPECT_GT(rush.front(), 0.99f);
    for (std::size_t i = 1; i < rush.size(); ++i)
        ASSERT_LE(rush[i], rush[i - 1]) << "at sample " << i;
    // Unlike the decay, which may step slightly below 0, the rush has to end on exactly 0.
    EXPECT_EQ(rush.back(), 0.0f);
    EXPECT_LT(rush[rush.size() - 2], 0.01f);
    EXPECT_EQ(shownAtBoostEnd, 0.0f) << "the empty meter is shown before the rush ends";
    EXPECT_EQ(log, (CallLog{"OnBoostStarted", "PlayBoostStarted", "TransitionToCombo 1", "RushMode 4",
                            "OnBoostEnded", "TransitionBackToStage 0.5"}));

    EXPECT_FALSE(combo->Boosting());
    combo->OnClientAssigned(kTable);
    // The serving that set off the rush was the first, this client is the second.
    EXPECT_EQ(earned, 2) << "earning resumes after the rush";
}

struct IntervalCase {
    std::string name;
    std::vector<ComboIntervalSettings> intervals;
    int stage;
    // The OnActiveChange values expected, in order; an empty list means the event must not come at
    // all.
    std::vector<bool> activeChanges;
    bool earns;
};

// Only the parameter interface is added, because the base fixture already derives from
// ::testing::Test and a second copy of that base would be ambiguous.
class ComboIntervalTest : public ComboManagerModelTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(ComboIntervalTest, TheIntervalOfTheStageSwitchesTheComboOnOrOff) {
    const IntervalCase& c = GetParam();
    Make(c.intervals);
    combo->StartTracking(c.stage);
    combo->OnClientAssigned(kTable);
    EXPECT_EQ(activeChanges, c.activeChanges);
    EXPECT_EQ(trackingStarts, c.earns ? 1 : 0);
    EXPECT_EQ(earned, c.earns ? 1 : 0);
}

// An interval holds until the next one starts: the first covers stages 0 to 2, the second stage 3
// and later.
const std::vector<ComboIntervalSettings> kOffThenOn = {Interval(0, false, 10, 1, 8, 3),
                                                       Interval(3, true, 10, 1, 8, 3)};
const std::vector<ComboIntervalSettings> kFromStage2 = {Interval(2, true, 10, 1, 8, 3)};

// Stages 2 and 3 test both sides of the boundary, and 7 shows that the last interval has no end.
// Stage 1 lies before the only interval of its list, so not even a switch to inactive is expected.
// The case names become part of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(Stages, ComboIntervalTest,
                         ::testing::Values(IntervalCase{"Stage0Off", kOffThenOn, 0, {false}, false},
                                           IntervalCase{"Stage2Off", kOffThenOn, 2, {false}, false},
                                           IntervalCase{"Stage3On", kOffThenOn, 3, {true}, true},
                                           IntervalCase{"Stage7On", kOffThenOn, 7, {true}, true},
                                           IntervalCase{"BeforeTheFirstInterval", kFromStage2, 1, {}, false}),
                         [](const ::testing::TestParamInfo<IntervalCase>& info) { return info.param.name; });

}  // namespace
