// A returning player's saga map, headless: every tutorial done and the first stages won.

#include <gtest/gtest.h>

#include <string>

#include "app/map/MapUIView.h"
#include "app/standins/ScreenTapper.h"
#include "economy/upgrades/IUpgradeManagerUIView.h"
#include "engine/testing/FrameCapture.h"
#include "service/IStageManagerUIView.h"
#include "service/StageManagerUIController.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/tutorials/TutorialModel.h"

namespace {

class ReturningPlayerScenarioTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        StandIns::StagePlayer::SetPlaying(false);
    }
    /// The saga map reopened as for a player who has won the first `beaten` stages and done every tutorial.
    void ReopenMapAfter(int beaten) {
        StartGame();
        auto* tutorials = dynamic_cast<TutorialModel*>(GameSession::Current()->TutorialModel());
        ASSERT_NE(tutorials, nullptr);
        for (TutorialStepData& saved : tutorials->Data().Steps())
            saved.Completed = true;
        StageManager().SetNextStageIndex(beaten);
        for (int stage = 0; stage < beaten; ++stage)
            StageManager().Stages().at(static_cast<std::size_t>(stage))->SetProgress(StageProgress::Completed);
        ASSERT_TRUE(Play([] { return Saga().IsOpen(); }, FramesPerSecond * 5));
        GameSession::Current()->SagaMapModel()->CloseSagaMap();
        Play([] { return false; }, 2);
        GameSession::Current()->SagaMapModel()->OpenSagaMap();
        Play([] { return false; }, FramesPerSecond * 3);
    }
    static ISagaMapManager& Saga() { return *GameSession::Current()->SagaManager(); }
    IStageManagerUIView& StagePopup() const { return Saga().UIController()->StageManagerUI().View().Value(); }
    IUpgradeManagerUIView* Menu() const {
        const auto lazy = map->UIView()->UpgradeManagerUIView();
        return lazy != nullptr && lazy->IsValueCreated() ? &lazy->Value() : nullptr;
    }
    void Press(ButtonBehaviourUI& button) {
        button.Press();
        Play([] { return false; }, FramesPerSecond);
    }
};

// Before the upgrades' tutorial the button is locked, and looks it: greyed over its face.
TEST_F(ReturningPlayerScenarioTest, BeforeTheUpgradesTutorialThePreStageUpgradeButtonShowsItIsLocked) {
    ReopenMapAfter(2);
    StageManager().Stages().at(1)->Select();
    ASSERT_TRUE(Play([&] { return StagePopup().IsOpen(); }, FramesPerSecond * 3));
    Play([] { return false; }, FramesPerSecond);
    ButtonBehaviourUI& upgrade = *StagePopup().UpgradeButton();
    EXPECT_FALSE(upgrade.Interactable());
    const auto point = StandIns::ScreenTapper::FrontPointOf(*upgrade.GetGameObject());
    ASSERT_TRUE(point);
    const Testing::Frame locked = Testing::CaptureFrame(dataDir);
    upgrade.SetInteractable(true);
    const Testing::Frame open = Testing::CaptureFrame(dataDir);
    ASSERT_TRUE(locked && open);
    // Beside the label, on the button's face.
    const int x = static_cast<int>(point->x) - 70, y = locked.height - 1 - static_cast<int>(point->y);
    const auto dark = locked.At(x, y), face = open.At(x, y);
    EXPECT_LT(dark[0] + dark[1] + dark[2], face[0] + face[1] + face[2] - 60)
        << "the locked button looks like a live one at " << x << ", " << y;
}

TEST_F(ReturningPlayerScenarioTest, ThePreStagePopupsUpgradeButtonOpensTheUpgradeMenu) {
    ReopenMapAfter(12);
    StageManager().Stages().at(11)->Select();
    ASSERT_TRUE(Play([&] { return StagePopup().IsOpen(); }, FramesPerSecond * 3));
    Play([] { return false; }, FramesPerSecond);
    EXPECT_TRUE(StagePopup().UpgradeButton()->Interactable());
    Press(*StagePopup().UpgradeButton());
    EXPECT_FALSE(StagePopup().IsOpen());
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->IsOpen());
}

}  // namespace
