// The hint manager over scripted helpers: which interval applies, which hint shows when, what a
// withdrawal does, and a helper whose target is gone at the moment its hint should show.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "floor/tests/FloorTestSupport.h"
#include "foundation/providers/ITimeProvider.h"
#include "service/helpers/PlayerHelperManagerModel.h"

namespace {

using Engine::Vector3;

/// A clock the test sets; each frame it is read as it stands.
class TestClock final : public Quorvane::ITimeProvider {
public:
    float Time() const override { return now; }
    float DeltaTime() const override { return 1.0f / 60; }
    float TimeScale() const override { return 1; }
    void SetTimeScale(float) override {}
    float now = 100;
};

/// A helper that reports and withdraws when told and points where it is told (nowhere: target gone).
class ScriptedHelper final : public IPlayerHelperModel {
public:
    ScriptedHelper(HelperType type, Vector3 target) : type(type), target(target) {}
    HelperType Type() const override { return type; }
    Engine::Event<HelperType, float>& OnHelperConditionMet() override { return met; }
    Engine::Event<HelperType>& OnRequestHelperHide() override { return hide; }
    void Start(const IHelperIndicatorIntervalSettings& settings) override {
        ++starts;
        duration = settings.Duration();
    }
    void Stop() override {
        ++stops;
        Withdraw();
    }
    void Dispose() override { Stop(); }
    std::optional<Vector3> GetHelperPosition() override {
        ++asked;
        if (!target)
            Withdraw();
        return target;
    }
    void Report(float delay) { met.Invoke(type, delay); }
    void Withdraw() { hide.Invoke(type); }

    HelperType type;
    std::optional<Vector3> target;
    int starts = 0;
    int stops = 0;
    int asked = 0;
    float duration = 0;

private:
    Engine::Event<HelperType, float> met;
    Engine::Event<HelperType> hide;
};

/// Hands out one scripted helper of each type and keeps them reachable.
class ScriptedFactory final : public IPlayerHelperModelFactory {
public:
    std::vector<std::unique_ptr<IPlayerHelperModel>> CreateHelpers() override {
        ++made;
        std::vector<std::unique_ptr<IPlayerHelperModel>> helpers;
        const HelperType types[] = {HelperType::Line, HelperType::FoodSelect, HelperType::Serve,
                                    HelperType::Trash};
        all.clear();
        for (HelperType type : types) {
            auto helper = std::make_unique<ScriptedHelper>(type, Vector3{static_cast<float>(type), 0, 0});
            all.push_back(helper.get());
            helpers.push_back(std::move(helper));
        }
        return helpers;
    }
    std::vector<ScriptedHelper*> all;
    int made = 0;
};

class TestIntervals final : public IHelperIndicatorSettings {
public:
    explicit TestIntervals(std::vector<HelperIndicatorIntervalSettings> intervals)
        : intervals(std::make_shared<std::vector<HelperIndicatorIntervalSettings>>(std::move(intervals))) {}
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<HelperIndicatorIntervalSettings>> Intervals() const override { return intervals; }

private:
    SettingsRef<std::vector<HelperIndicatorIntervalSettings>> intervals;
    Engine::Event<> update;
};

class PlayerHelperManagerTest : public FloorTesting::FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        manager = std::make_unique<PlayerHelperManagerModel>(settings, factory, clock, *host);
        manager->OnDisplayHelper().Add([this](Vector3 at) { shown.push_back(at); });
        manager->OnHideHelper().Add([this] { ++hidden; });
    }
    void TearDown() override {
        manager.reset();
        FloorTest::TearDown();
    }
    ScriptedHelper& Helper(HelperType type) const { return *factory.all.at(static_cast<size_t>(type)); }
    /// Moves the clock on and steps one frame.
    void After(float seconds) {
        clock.now += seconds;
        Frames(1);
    }
    static Vector3 At(HelperType type) { return {static_cast<float>(type), 0, 0}; }

    // Stages 0–4 wait 3 s; stages 3–9 (overlapping) 8 s; 20–29 5 s.
    TestIntervals settings{{{3, 0, 4, 3}, {8, 3, 9, 2}, {5, 20, 29, 1}}};
    ScriptedFactory factory;
    TestClock clock;
    std::unique_ptr<PlayerHelperManagerModel> manager;
    std::vector<Vector3> shown;
    int hidden = 0;
};

TEST_F(PlayerHelperManagerTest, TheFirstIntervalCoveringTheStageAppliesAndAStageOutsideAllHasNoHelpers) {
    struct Case {
        int stage;
        float duration;  // 0: no interval, no helper made or started
    };
    for (const Case& c :
         {Case{0, 3}, Case{4, 3}, Case{3, 3}, Case{9, 8}, Case{29, 5}, Case{12, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.stage);
        manager = std::make_unique<PlayerHelperManagerModel>(settings, factory, clock, *host);
        factory.all.clear();
        manager->StartHelpers(c.stage);
        if (c.duration == 0) {
            EXPECT_TRUE(manager->Helpers().empty());
            continue;
        }
        ASSERT_EQ(manager->Helpers().size(), 4u);
        for (ScriptedHelper* helper : factory.all) {
            EXPECT_EQ(helper->starts, 1);
            EXPECT_FLOAT_EQ(helper->duration, c.duration);
        }
    }
}

TEST_F(PlayerHelperManagerTest, ASecondStartChangesNothingAndARestartReusesTheHelpers) {
    manager->StartHelpers(0);
    manager->StartHelpers(20);
    EXPECT_EQ(Helper(HelperType::Line).starts, 1);
    manager->StopHelpers();
    EXPECT_EQ(Helper(HelperType::Line).stops, 1);
    manager->StartHelpers(20);
    EXPECT_EQ(factory.made, 1);
    EXPECT_EQ(Helper(HelperType::Line).starts, 2);
    EXPECT_FLOAT_EQ(Helper(HelperType::Line).duration, 5);
    // A stage without an interval keeps the manager started until it is stopped.
    manager->StopHelpers();
    manager->StartHelpers(12);
    manager->StartHelpers(0);
    EXPECT_EQ(Helper(HelperType::Line).starts, 2);
}

TEST_F(PlayerHelperManagerTest, TheMostImportantHintShowsAtTheEarliestTimeAndStaysUntilWithdrawn) {
    manager->StartHelpers(0);
    Helper(HelperType::Trash).Report(1.5f);
    Helper(HelperType::Line).Report(3);
    EXPECT_TRUE(manager->Counting());
    After(1.4f);
    EXPECT_TRUE(shown.empty());
    // The trash hint's time has come, but the line hint is the more important.
    After(0.1f);
    ASSERT_EQ(shown, (std::vector<Vector3>{At(HelperType::Line)}));
    EXPECT_EQ(manager->ActiveHelper(), HelperType::Line);
    EXPECT_FALSE(manager->Counting());
    // No time limit; a report meanwhile only queues.
    Helper(HelperType::FoodSelect).Report(0);
    After(60);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(manager->Timers().size(), 3u);

    // Withdrawn: the queued reports compete again, and one whose time has passed shows at once.
    Helper(HelperType::Line).Withdraw();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown.back(), At(HelperType::FoodSelect));
    EXPECT_EQ(shown.size(), 2u);
    // A helper that is not on screen withdrawing only drops its timer.
    Helper(HelperType::Trash).Withdraw();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(manager->Timers().size(), 1u);
}

TEST_F(PlayerHelperManagerTest, WithdrawingTheLastWaitingReportStopsTheCountdown) {
    manager->StartHelpers(0);
    Helper(HelperType::Serve).Report(3);
    Helper(HelperType::Serve).Withdraw();
    EXPECT_FALSE(manager->Counting());
    EXPECT_TRUE(manager->Timers().empty());
    After(10);
    EXPECT_TRUE(shown.empty());
    // A withdrawal with nothing reported changes nothing.
    Helper(HelperType::Line).Withdraw();
    EXPECT_EQ(hidden, 0);
}

TEST_F(PlayerHelperManagerTest, AHintWhoseTargetIsGoneIsWithdrawnWithoutShowingAndTheNextOneStillShows) {
    manager->StartHelpers(0);
    Helper(HelperType::Line).target.reset();
    Helper(HelperType::Line).Report(3);
    Helper(HelperType::Trash).Report(1.5f);
    After(3);
    EXPECT_EQ(Helper(HelperType::Line).asked, 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(hidden, 0) << "nothing came up, so nothing is hidden";
    EXPECT_EQ(manager->ActiveHelper(), HelperType::Inactive);
    // The other report shows at the next frame.
    After(0);
    EXPECT_EQ(shown, (std::vector<Vector3>{At(HelperType::Trash)}));
    EXPECT_EQ(manager->ActiveHelper(), HelperType::Trash);

    // Alone, the gone target leaves the manager idle, and a later report still shows.
    Helper(HelperType::Trash).Withdraw();
    Helper(HelperType::Serve).target.reset();
    Helper(HelperType::Serve).Report(0);
    EXPECT_TRUE(manager->Timers().empty());
    EXPECT_FALSE(manager->Counting());
    Helper(HelperType::FoodSelect).Report(1);
    After(1);
    EXPECT_EQ(shown.back(), At(HelperType::FoodSelect));
}

TEST_F(PlayerHelperManagerTest, StoppingHidesTheHintAndDropsEveryReportEvenOneReportedTwice) {
    manager->StartHelpers(0);
    Helper(HelperType::Trash).Report(1);
    Helper(HelperType::Trash).Report(1);
    After(1);
    ASSERT_EQ(shown.size(), 1u);
    manager->StopHelpers();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(manager->Timers().empty());
    EXPECT_FALSE(manager->Counting());
    After(10);
    EXPECT_EQ(shown.size(), 1u) << "no hint shows in a stopped stage";
}

TEST_F(PlayerHelperManagerTest, DisposingForgetsTheHelpersAndIgnoresTheirLaterReports) {
    manager->StartHelpers(0);
    Helper(HelperType::Line).Report(1);
    manager->Dispose();
    EXPECT_TRUE(manager->Helpers().empty());
    EXPECT_TRUE(manager->Timers().empty());
    After(5);
    EXPECT_TRUE(shown.empty());
    manager->StartHelpers(0);
    EXPECT_TRUE(manager->Helpers().empty());
}

}  // namespace
