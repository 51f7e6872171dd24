// The pre-stage popup and the screens that close a stage, driven through their controller.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/json/Json.h"
#include "service/goals/GoalIconUI.h"
#include "service/goals/PreStageGoals.h"
#include "service/goals/PreStageGoalsSet.h"
#include "service/screens/StageResultsButtons.h"
#include "service/tests/StageScreensTestSupport.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/effects/TextAlpha.h"
#include "ui/kit/localization/LocalizationParamsManager.h"

namespace {

using StageScreensTesting::Log;
using StageScreensTesting::MakeStage;
using StageScreensTesting::StageScreensTest;

TEST_F(StageScreensTest, ASecondOpeningAddsNoListenersSoOnePlayTapStartsOnce) {
    StageData data(0);
    auto stage = MakeStage(data, StageGoalType::ServeCustomer, {5, 10}, 0, 7);
    Select(*stage);
    StepSeconds(0.5f);
    View().Close();
    Select(*stage);
    ASSERT_TRUE(View().IsOpen());
    log.clear();
    Tap(View().PlayButton());
    // A listener added by each opening would log the start twice, and the comparison with a single
    // entry would fail.
    EXPECT_EQ(log, Log{"Stages.TryStartStage"});
}

TEST_F(StageScreensTest, APopupMadeBeforeItsFirstOpeningStillStartsTheStageOnPlay) {
    StageData data(0);
    auto stage = MakeStage(data, StageGoalType::ServeCustomer, {5}, 0, 7);
    // The popup exists here before a stage is selected, so connecting the play button must not
    // depend on the popup being created by an opening.
    View();  // made by another reader of the popup, as a map tutorial reaches into it
    Select(*stage);
    ASSERT_TRUE(View().IsOpen());
    log.clear();
    Tap(View().PlayButton());
    EXPECT_EQ(log, Log{"Stages.TryStartStage"});
}

TEST_F(StageScreensTest, TheCloseButtonClosesThePopupOnceThroughTheModel) {
    StageData data(0);
    auto stage = MakeStage(data, StageGoalType::ServeCustomer, {5}, 0, 7);
    int closes = 0;
    stages.OnClose().Add([&] { ++closes; });
    Select(*stage);
    Tap(View().CloseButton());
    EXPECT_FALSE(View().IsOpen());
    // Two calls reach the model, one for the tap and one for the popup closing, but only the first
    // raises the event.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(log, (Log{"Stages.Close", "Stages.Close"})) << "the second close finds the model closed";
}

TEST_F(StageScreensTest, AnUpgradeTapClosesThePopupBeforeAskingForTheStagesRestaurant) {
    StageData data(12, StageProgress::Unlocked, 0, 0);
    auto stage = MakeStage(data, StageGoalType::CollectMoney, {100}, 60, 0);
    Select(*stage);
    // Starts as true so that the test also fails when the close listener is never called.
    bool openAtRequest = true;
    upgrades.available = false;
    View().CloseableOnClose().Add([&](ICloseable*) { openAtRequest = View().IsOpen(); });
    Tap(View().UpgradeButton());
    EXPECT_FALSE(openAtRequest);
    EXPECT_FALSE(View().IsOpen());
    // The order of the entries matters: the model is closed before the restaurant is requested, so
    // the popup is already gone when the upgrade menu answers.
    EXPECT_EQ(log, (Log{"Stages.Close", "UpgradeMenu.RequestRestaurantOpen 1 2"}));
}

struct LineCase {
    const char* name;
    StageGoalType goal;
    int stageTime;
    int customers;
    std::string objective;
    std::string restriction;
};

class StageScreensLineTest : public StageScreensTest, public ::testing::WithParamInterface<LineCase> {};

// With no stars saved, the objective names the first goal, 40, and not 80. A stage time of 90
// reads as 1m 30s, while a stage time of 0 leaves the customer count as the limit, with 7 shown as
// 07.
TEST_P(StageScreensLineTest, TheTitleCostObjectiveAndLimitLinesTakeTheNextStagesValues) {
    const LineCase& c = GetParam();
    StageData data(6, StageProgress::Unlocked, 0, 0);
    auto stage = MakeStage(data, c.goal, {40, 80}, c.stageTime, c.customers);
    Select(*stage);
    const StageManagerUIView::Parts& parts = View().GetParts();
    EXPECT_EQ(parts.stageObjective->GetText(), c.objective);
    EXPECT_EQ(parts.stageRestriction->GetText(), c.restriction);
    // The title counts from 1 while ids count from 0, so id 6 reads as Stage 7.
    EXPECT_EQ(parts.stageTitleParamManager->GetComponent<Engine::Text>()->GetText(), "Stage 7");
    EXPECT_EQ(parts.playButtonParamManager->GetComponent<Engine::Text>()->GetText(),
              "Play <sprite name=Energy> 5");
}

INSTANTIATE_TEST_SUITE_P(Limits, StageScreensLineTest,
                         ::testing::Values(LineCase{"Customers", StageGoalType::ServeCustomer, 0, 7,
                                                    "Serve 40 customers", "Customers: 07"},
                                           LineCase{"Time", StageGoalType::CollectMoney, 90, 0,
                                                    "Earn 40 coins", "Time: <nobr>1m 30s</nobr>"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageScreensTest, ThreeGoalsWithTwoStarsShowTheThreeStarSetWithTwoFull) {
    StageData data(3, StageProgress::Completed, 2, 2);
    auto stage = MakeStage(data, StageGoalType::ServeCustomer, {5, 10, 15}, 0, 9);
    Select(*stage);
    PreStageGoals* goals = View().GetParts().preStageGoals;
    ASSERT_TRUE(goals->Enabled());
    // A set's index is one less than its number of goals, so three goals use set 2.
    ASSERT_EQ(goals->LastSetIndex(), 2);
    // Every set is checked, so a set left active from another goal count would fail as well.
    for (std::size_t i = 0; i < goals->Sets().size(); ++i)
        EXPECT_EQ(goals->Sets()[i]->GetGameObject()->ActiveSelf(), i == 2) << "set " << i;
    std::vector<bool> full;
    for (const auto& icon : goals->Sets()[2]->GoalsIcon())
        full.push_back(icon->IsFull());
    // Saved stars fill the icons from the first one on, and the goal still open stays last.
    EXPECT_EQ(full, (std::vector<bool>{true, true, false}));
}

TEST_F(StageScreensTest, ALockUpdateShowsOnlyAtTheNextOpeningAndAnAvailableUpgradeTurnsTheButtonGreen) {
    StageData data(1, StageProgress::Unlocked, 0, 0);
    auto stage = MakeStage(data, StageGoalType::ServeCustomer, {5}, 0, 7);
    // Set before the opening, because the button takes its look when the popup opens.
    upgrades.available = true;
    Select(*stage);
    const StageManagerUIView::Parts& parts = View().GetParts();
    EXPECT_EQ(parts.upgradeButtonBackground->Sprite(), parts.greenButton);
    EXPECT_TRUE(parts.upgradeButtonHighlight->Enabled());
    // The glow is drawn before the label (children draw in order), so the label stays crisp on it.
    EXPECT_LT(parts.upgradeButtonHighlight->GetTransform()->GetSiblingIndex(),
              parts.upgradeButtonText->GetTransform()->GetSiblingIndex());
    restaurants.lockUpdate.Invoke(true);
    EXPECT_TRUE(parts.upgradeButton->Interactable()) << "unchanged while open";
    View().Close();
    Select(*stage);
    EXPECT_FALSE(parts.upgradeButton->Interactable());
    // The upgrade is still available at this point, so the blue face comes from the lock alone: a
    // lock outranks an available upgrade.
    EXPECT_EQ(parts.upgradeButtonBackground->Sprite(), parts.blueButton)
        << "a locked button is not highlighted";
    EXPECT_FALSE(parts.upgradeButtonHighlight->Enabled());
}

TEST_F(StageScreensTest, FinishingWhileTheBlackFadeIsInactiveStillOpensTheSagaMap) {
    StageData data(0);
    auto stage = MakeStage(data, StageGoalType::ServeCustomer, {5}, 0, 7);
    Select(*stage, false);
    // Above the only goal of 5, so the bar fills to its end.
    stages.goalProgress = 6;
    stages.showResults.Invoke();
    // A full bar takes two seconds whatever its last goal, since it fills half of that goal each
    // second. This leaves one second for the fade-in before it.
    StepSeconds(3.0f);
    ASSERT_TRUE(results->NextButton()->GetGameObject()->ActiveInHierarchy());
    log.clear();
    Tap(results->NextButton());
    // The stage is finished before the map is opened, and the comparison holds that order.
    EXPECT_EQ(log, (Log{"Stages.FinishStage", "Stages.OpenSagaMap"}));
    EXPECT_FALSE(results->GetGameObject()->ActiveSelf());
}

TEST_F(StageScreensTest, TheTimesUpPopupPlaysItsClipThenAsksForTheResultsAndHides) {
    StageData data(4, StageProgress::Unlocked, 0, 0);
    auto stage = MakeStage(data, StageGoalType::CollectMoney, {50, 100}, 90, 0);
    Select(*stage, false);
    stages.timesUp.Invoke();
    EXPECT_TRUE(timesUp->GetGameObject()->ActiveSelf());
    // Steps to a tenth of a second before the clip's end, and the next step goes a tenth past it,
    // so the request is tied to the end of the clip. The log is not cleared first, so raising the
    // event must log nothing either.
    StepSeconds(StageScreenTemplates::TIMES_UP_CLIP_LENGTH - 0.1f);
    EXPECT_TRUE(log.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(log, Log{"Stages.ShowResults"});
    EXPECT_FALSE(timesUp->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(results->GetGameObject()->ActiveSelf()) << "the results follow at once";
}

struct OfferCase {
    const char* name;
    bool clutch;
    bool doubleReward;
    bool blue;
};

class StageScreensOfferTest : public StageScreensTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(StageScreensOfferTest, TheResultButtonsTurnBlueOnlyWhileAnOfferIsVisible) {
    const OfferCase& c = GetParam();
    // Both offers are set before the results are shown, so they are in place whenever the buttons
    // choose their face.
    clutchAd.visible = c.clutch;
    doubleReward.visible = c.doubleReward;
    StageData data(0);
    auto stage = MakeStage(data, StageGoalType::ServeCustomer, {5, 10}, 0, 7);
    Select(*stage, false);
    stages.goalProgress = 3;
    stages.showResults.Invoke();
    bool ended = false;
    // Added after the results were asked for, which is early enough because no frame has run yet
    // and the fill cannot have ended.
    results->OnGoalFillEnded().Add([&] { ended = true; });
    // The bar fills 5 a second towards the last goal of 10, so a progress of 3 takes 0.6 s and the
    // rest is left for the fade-in.
    StepSeconds(1.5f);
    ASSERT_TRUE(ended);
    const std::string face = c.blue ? "StageButtonBlue" : "StageButtonGreen";
    EXPECT_EQ(results->MapButton()->GetComponent<Engine::Image>()->Sprite(), face);
    EXPECT_EQ(results->NextButton()->GetComponent<Engine::Image>()->Sprite(), face);
}

// Each offer is tried alone, so either one must be enough to turn both buttons blue.
INSTANTIATE_TEST_SUITE_P(Offers, StageScreensOfferTest,
                         ::testing::Values(OfferCase{"None", false, false, false},
                                           OfferCase{"Continue", true, false, true},
                                           OfferCase{"DoubleCoins", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Reads the settings file from the resources folder, so the test below follows the stages in that
// file and not a list kept here.
StageManagerSettings DefaultStageSettings() {
    std::ifstream file(std::filesystem::path(VELMORA_RESOURCES_DIR) / "Settings" / "Remote" /
                       "stage-settings.json");
    std::stringstream text;
    text << file.rdbuf();
    return Quorvane::Json::Deserialize<StageManagerSettings>(text.str());
}

TEST_F(StageScreensTest, EveryGoalCountOfTheStageDataHasItsStarSet) {
    const StageManagerSettings settings = DefaultStageSettings();
    // Without stages the loops below would not run, and the test would pass having checked
    // nothing.
    ASSERT_FALSE(settings.Stages().empty());
    // A set keeps each goal count once, so stages that share a count open the popup a single time.
    std::set<std::size_t> counts;
    for (const StageSettings& stage : settings.Stages())
        counts.insert(stage.Goal().Values().size());
    for (std::size_t count : counts) {
        StageData data(0);
        std::vector<int> goals;
        // Builds rising goals in steps of five: a count of 3 gives 5, 10 and 15.
        for (std::size_t i = 0; i < count; ++i)
            goals.push_back(static_cast<int>(i + 1) * 5);
        auto stage = MakeStage(data, StageGoalType::ServeCustomer, goals, 0, 7);
        Select(*stage, false);
        PreStageGoals* row = View().GetParts().preStageGoals;
        // The count is unsigned, so for a stage without goals count - 1 wraps to the largest value
        // and the test stops here, before that value is used as an index.
        ASSERT_LT(count - 1, row->Sets().size()) << count << " goals";
        int shown = 0;
        // Each icon adds 1 only when it is both active and empty. No stars are saved, so every
        // goal must show an empty icon, and a spare icon left active would push the sum above the
        // count.
        for (const auto& icon : row->Sets()[count - 1]->GoalsIcon())
            shown += icon->GetGameObject()->ActiveSelf() && icon->IsEmpty();
        EXPECT_EQ(shown, static_cast<int>(count)) << count << " goals";
        // Closes the popup while this pass's record and stage still exist, so the next count gets
        // an opening of its own.
        View().Close();
    }
}

}  // namespace
