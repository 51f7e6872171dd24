// A new player's first minutes from an empty data folder, scripted taps only: the black screen, the first
// stage started by the game itself, and the first-stage tutorial played through to its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "floor/ICustomerCentralModel.h"
#include "floor/ICustomerGroupModel.h"
#include "floor/ITableModel.h"
#include "service/IWorkerManagerModel.h"
#include "service/IWorkerModel.h"
#include "service/IWorkshopModel.h"
#include "tests/e2e/scenarios/SaveFile.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/SentEvents.h"
#include "world/tutorials/BasicStageTutorial.h"

namespace {

class FirstLaunchTutorialTest : public ScenarioTest {
protected:
    FirstLaunchTutorialTest() { newPlayer = true; }

    static BasicStageTutorial& Tutorial() {
        TutorialSequence* sequence = nullptr;
        GameSession::Current()->TutorialView()->TryGetTutorialSequence(TutorialStepId::BasicStage, sequence);
        return *dynamic_cast<BasicStageTutorial*>(sequence);
    }
    ITableModel& Table0() const { return *model->CustomerCentral().Tables().at(0); }
    IWorkerModel& Cook0() const { return *model->Workshop().WorkerManager().Workers().at(0); }
    ICustomerGroupModel* Customer() const { return Tutorial().TutorialCustomer(); }
    bool CustomerIn(CustomerGroupState state) const {
        return Customer() != nullptr && Customer()->State() == state;
    }
};

TEST_F(FirstLaunchTutorialTest, TheFirstStageStartsByItselfAndItsTutorialLeadsThroughOneService) {
    StartProcess();
    const auto sessionReady = [] {
        GameSession* session = GameSession::Current();
        return session != nullptr && session->TutorialView() != nullptr &&
               session->TutorialView()->Services()->tutorialModel != nullptr;
    };
    ASSERT_TRUE(StepUntil(sessionReady, 2000));
    Frame();
    FadeToBlackSceneTransition& fade = *GameSession::Current()->TutorialView()->Services()->screenFader;
    const auto black = [&] { return fade.GetImage()->Enabled() && fade.GetImage()->GetColor().a > 0.99f; };
    EXPECT_TRUE(black()) << "black from the start";
    ITutorialModel& tutorials = *GameSession::Current()->TutorialModel();
    ASSERT_TRUE(Play([&] { return tutorials.HasAnyTutorialStarted(); }, FramesPerSecond * 5))
        << "the first stage's tutorial never started";
    EXPECT_TRUE(StageManager().IsRunning()) << "the first stage started by itself";
    EXPECT_EQ(StageManager().CurrentStageIndex(), 0);
    EXPECT_TRUE(black()) << "still black right after the start";
    Play([] { return false; }, FramesPerSecond / 2 - 2);
    EXPECT_TRUE(black()) << "black for half a second of real time";
    Play([] { return false; }, FramesPerSecond);
    EXPECT_FALSE(black()) << "the black lifts after half a second";
    ASSERT_TRUE(StepUntil(Loaded, 2000));
    map = dynamic_cast<MapManager*>(GameSession::Current()->ActiveContext()->MapManager());
    ASSERT_NE(map, nullptr);
    model = dynamic_cast<MapModel*>(map->Model());
    ASSERT_NE(model, nullptr);

    ASSERT_TRUE(Play([&] { return CustomerIn(CustomerGroupState::Queue); }, FramesPerSecond * 10));
    taps = std::make_unique<ScreenTaps>(*map);
    taps->TapTable(Table0());
    ASSERT_TRUE(Play([&] { return Table0().ActiveCustomer() == Customer(); }, FramesPerSecond * 10))
        << "the customer was not seated at table 0";
    ASSERT_TRUE(Play([&] { return CustomerIn(CustomerGroupState::OrderAvailable); }, FramesPerSecond * 20));
    taps->TapTable(Table0());
    bool cooked = false;
    Cook0().OnOrderComplete().Add([&](IWorkerModel&) { cooked = true; });
    ASSERT_TRUE(Play([&] { return cooked; }, FramesPerSecond * 30)) << "the dish was never cooked";
    Play([] { return false; }, 2);
    ASSERT_NE(Cook0().ActiveOrder(), nullptr);
    taps->TapOrder(*Cook0().ActiveOrder());
    Play([] { return false; }, FramesPerSecond);
    taps->TapTable(Table0());
    ASSERT_TRUE(
        Play([&] { return CustomerIn(CustomerGroupState::Leaving) || Customer()->Customers().empty(); },
             FramesPerSecond * 40))
        << "the dish was not served";

    ASSERT_TRUE(Play([] { return GameSession::Current()->TutorialModel()->IsFirstStageTutorialCompleted(); },
                     FramesPerSecond * 30));
    EXPECT_FALSE(StageManager().LockStageFinished());
    EXPECT_EQ(SentEvents::TutorialNames(),
              (std::vector<std::string>{"tutorial_begin", "tuto_begin", "tuto_1_table", "tuto_1_order",
                                        "tuto_1_dish", "tuto_1_serve", "tuto_line"}));
}

}  // namespace
