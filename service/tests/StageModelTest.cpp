/*
 * Checks how a stage model works over its saved record: the stars it reports against its goals,
 * the events its setters raise, its choice between a time and a customer limit, and the JSON form
 * of the save. The fixture owns the record given to the factory, so a test can change it before
 * making a model and read it again after a setter. Models made through the fixture report to one
 * shared list and counter, which add up within a test. The last test needs no model and only takes
 * session data through JSON and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/json/Json.h"
#include "persistence/records/GameSessionData.h"
#include "service/stage/StageModelFactory.h"

namespace {

SettingsRef<IStageSettings> Stage(std::vector<int> goals, int stageTime, int clientAmount) {
    return std::make_shared<StageSettings>(
        0, StageGoalSettings(StageGoalType::ServeCustomer, std::move(goals)),
        StageConstraintSettings(stageTime, clientAmount), 0, 2, 0, std::vector<TableStageSettings>{});
}

struct StageModelTest : ::testing::Test {
    std::unique_ptr<IStageModel> Make(SettingsRef<IStageSettings> settings) {
        auto stage = StageModelFactory().Create(data, std::move(settings));
        stage->OnStarsAcquired().Add([this](int gained) { starsAcquired.push_back(gained); });
        stage->OnProgressChange().Add([this] { ++progressChanges; });
        return stage;
    }
    // Id, progress, tries and stars, in that order. Four stars are more than the three goals of
    // the first test, which needs a record above its goals.
    StageData data{3, StageProgress::Completed, 2, 4};
    std::vector<int> starsAcquired;
    int progressChanges = 0;
};

TEST_F(StageModelTest, StarsSavedAboveTheGoalsReadAsAllGoalsWhileTheSaveKeepsThem) {
    auto stage = Make(Stage({5, 10, 15}, 0, 8));
    EXPECT_EQ(stage->Stars(), 3);
    EXPECT_TRUE(stage->Complete());

    stage->SetStars(3);
    EXPECT_TRUE(starsAcquired.empty()) << "writing the stars it reads changes nothing";
    EXPECT_EQ(data.Stars, 4);
    // Three goals cap the 4 saved stars at 3, while five goals do not, so a second model over the
    // same record reads 4. Had the write above stored its 3, this would read 3.
    EXPECT_EQ(Make(Stage({5, 10, 15, 20, 25}, 0, 8))->Stars(), 4) << "more goals later find the progress";

    StageData fresh(1);
    // The factory is called directly because Make ties its model to the fixture's record.
    auto next = StageModelFactory().Create(fresh, Stage({5, 10, 15}, 0, 8));
    next->OnStarsAcquired().Add([this](int gained) { starsAcquired.push_back(gained); });
    next->SetStars(2);
    next->SetStars(2);
    EXPECT_EQ(starsAcquired, std::vector<int>{2});
    EXPECT_EQ(fresh.Stars, 2);
}

TEST_F(StageModelTest, WritingTheSameProgressStillRaisesItsChange) {
    auto stage = Make(Stage({5}, 0, 8));
    // The record is Completed already, so a setter that returned early on an equal value would
    // leave the counter at 0.
    stage->SetProgress(StageProgress::Completed);
    EXPECT_EQ(progressChanges, 1);
}

TEST_F(StageModelTest, AStageWithoutGoalsHasMainGoal0AndIsCompleteWithNoStars) {
    // The fixture's 4 stars are cleared so that they cannot be what makes the stage complete.
    data.Stars = 0;
    auto stage = Make(Stage({}, 0, 8));
    EXPECT_EQ(stage->MainGoal(), 0);
    EXPECT_TRUE(stage->Complete());
}

struct ConstraintCase {
    int stageTime;
    int clientAmount;
    bool timed;
    std::string shown;
};

class StageConstraintTest : public StageModelTest, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(StageConstraintTest, OnlyAPositiveStageTimeIsATimeConstraintOtherwiseTheCustomersShowTwoDigits) {
    const ConstraintCase& c = GetParam();
    auto stage = Make(Stage({5}, c.stageTime, c.clientAmount));
    EXPECT_EQ(stage->HasTimeConstraint(), c.timed);
    if (!c.timed) {
        EXPECT_EQ(stage->GetConstraintFormatedValue(), c.shown);
    }
}

// Two digits are a minimum width: 7 becomes 07, while 123 keeps all three. The timed case's text
// is never compared.
INSTANTIATE_TEST_SUITE_P(Limits, StageConstraintTest,
                         ::testing::Values(ConstraintCase{0, 7, false, "07"},
                                           ConstraintCase{0, 25, false, "25"},
                                           ConstraintCase{-5, 7, false, "07"},
                                           ConstraintCase{0, 123, false, "123"},
                                           ConstraintCase{90, 7, true, ""}));

TEST(StageDataTest, TriesAndStarsAreSavedAndAStarCountAboveTheGoalsSurvivesTheSave) {
    StageManagerData stages({StageData(0), StageData(1), StageData(2, StageProgress::Completed, 5, 4)}, 2);
    GameSessionData session;
    session.StageManagerData = std::make_unique<StageManagerData>(stages);
    const std::string text = Quorvane::Json::Serialize(session);
    EXPECT_NE(text.find(R"({"id":2,"progress":2,"tries":5,"stars":4})"), std::string::npos) << text;
    // Id 0 is itself a default, so the first entry carries only its progress, and the second only
    // its id.
    EXPECT_NE(text.find(R"([{"progress":1},{"id":1},)"), std::string::npos)
        << "a new first stage is unlocked, the others locked; defaults are left out";
    auto read = Quorvane::Json::Deserialize<GameSessionData>(text);
    EXPECT_EQ(read.StageManagerData->Stages, stages.Stages);
}

}  // namespace
