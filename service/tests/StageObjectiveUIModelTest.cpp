/*
 * Runs the stage objective banner in a headless engine and checks its sequence: Show announces the
 * goal, then the limit, then the showing itself, and the banner hides after two seconds of scaled
 * time. The fixture turns each event into a line of one log, which the sound double shares, so
 * order is checked by comparing lists. Frame numbers noted at show and hide tell when each
 * happened. The engine runtime and the time scale are shared by the whole process, so both are put
 * back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "foundation/providers/TimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "persistence/records/GameSessionData.h"
#include "service/stage/StageModelFactory.h"
#include "service/stage/StageObjectiveUIModel.h"
#include "service/tests/ComboTestDoubles.h"

namespace {

class BannerHost : public CoroutineRunnerBehaviour {};

using BannerLog = std::vector<std::string>;

// A display of 2 s at 60 frames a second: not over shortly before frame 120, over shortly after.
constexpr int kJustBefore = 115;
// 2 s at 60 frames a second is 120, so each bound stands five frames away and a wait that ends a
// frame early or late still passes.
constexpr int kSoonAfter = 125;

SettingsRef<IStageSettings> BannerStage(StageGoalType type, std::vector<int> goals, int stageTime,
                                        int clientAmount) {
    return std::make_shared<StageSettings>(0, StageGoalSettings(type, std::move(goals)),
                                           StageConstraintSettings(stageTime, clientAmount), 0, 2, 0,
                                           std::vector<TableStageSettings>{});
}

class StageObjectiveUIModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Runtime::SetHeadless(true);
        host = Engine::GameObject::Create("BannerHost")->AddComponent<BannerHost>();
        banner = std::make_unique<StageObjectiveUIModel>(2.0f, *host, sounds);
        banner->OnShow().Add([this] {
            shows.push_back(frame);
            log.push_back("show at frame " + std::to_string(frame));
        });
        banner->OnHide().Add([this] {
            hides.push_back(frame);
            log.push_back("hide at frame " + std::to_string(frame));
        });
        banner->OnGoalChanged().Add([this](int goal) {
            // The restriction is read inside the handler, so the entry records what the banner
            // already knew when it announced the goal.
            log.push_back("goal " + std::to_string(goal) + (banner->HasTimeRestriction() ? " timed" : ""));
        });
        banner->OnRestrictionChanged().Add(
            [this](const std::string& text) { log.push_back("limit " + text); });
    }
    void TearDown() override {
        // The banner was given a reference to the host, so it is destroyed before the runtime is
        // reset.
        banner.reset();
        Engine::Runtime::Reset();
        Quorvane::TimeProvider::Instance().SetTimeScale(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so an event raised during the first step is noted as frame
            // 1 and one raised before it as frame 0.
            ++frame;
            Engine::Runtime::Step();
        }
    }
    std::unique_ptr<IStageModel> MakeStage(SettingsRef<IStageSettings> settings) {
        return StageModelFactory().Create(data, std::move(settings));
    }

    BannerHost* host = nullptr;
    // Declared before sounds, which is initialised from it: members are built in declaration
    // order.
    BannerLog log;
    ComboTest::Sounds sounds{log};
    std::unique_ptr<StageObjectiveUIModel> banner;
    StageData data{1};
    int frame = 0;
    std::vector<int> shows;
    std::vector<int> hides;
};

TEST_F(StageObjectiveUIModelTest, ShowTellsTheGoalAndLimitThenHidesAfterTheDisplayTime) {
    auto stage = MakeStage(BannerStage(StageGoalType::CollectMoney, {40, 60}, 0, 7));
    banner->Show(*stage);
    // Of the goals 40 and 60 the banner names the first, and a limit of 7 customers reads 07.
    EXPECT_EQ(log, (BannerLog{"goal 40", "limit 07", "show at frame 0"}));
    EXPECT_EQ(banner->GoalType(), StageGoalType::CollectMoney);

    log.clear();
    Frames(kJustBefore);
    EXPECT_TRUE(log.empty()) << "two seconds are about 120 frames";
    Frames(kSoonAfter - kJustBefore);
    EXPECT_EQ(log.size(), 1u);
    // rfind with position 0 matches only at the start, so this accepts a hide at whichever frame
    // it came.
    EXPECT_EQ(log.front().rfind("hide", 0), 0u);

    log.clear();
    banner->PlayStageObjectiveSound();
    EXPECT_EQ(log, BannerLog{"PlayStageObjectiveStart"});
}

TEST_F(StageObjectiveUIModelTest, AStageWithATimeLimitIsMarkedBeforeItsGoalIsAnnounced) {
    auto stage = MakeStage(BannerStage(StageGoalType::ServeCustomer, {3}, 90, 12));
    banner->Show(*stage);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "goal 3 timed");
    EXPECT_EQ(banner->Restriction(), stage->GetConstraintFormatedValue());
}

TEST_F(StageObjectiveUIModelTest, ASecondShowRestartsTheDisplayAndHidesOnce) {
    auto stage = MakeStage(BannerStage(StageGoalType::ServeCustomer, {3}, 0, 5));
    banner->Show(*stage);
    Frames(60);
    banner->Show(*stage);
    // This reaches frame 175: past 120, where the first display would have ended, but short of
    // 180, where the second one does.
    Frames(kJustBefore);
    EXPECT_EQ(hides, std::vector<int>{}) << "the first display never hides";
    // Runs on to frame 475, so a second hide would have time to appear.
    Frames(300);
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_LE(hides.front(), 60 + kSoonAfter) << "a full display time after the second show";
    EXPECT_EQ(shows, (std::vector<int>{0, 60}));
}

TEST_F(StageObjectiveUIModelTest, ThePausedGameHoldsTheBanner) {
    auto stage = MakeStage(BannerStage(StageGoalType::ServeCustomer, {3}, 0, 5));
    banner->Show(*stage);
    Quorvane::TimeProvider::Instance().SetTimeScale(0);
    // At normal scale 600 frames are ten seconds, five times the display time.
    Frames(600);
    EXPECT_TRUE(hides.empty());
    Quorvane::TimeProvider::Instance().SetTimeScale(1);
    // No frame ran between the show and the pause, so the whole display time is still to come.
    Frames(kSoonAfter);
    EXPECT_EQ(hides.size(), 1u);
}

}  // namespace
