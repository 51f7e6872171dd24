// A returning player's saga map, headless: every tutorial done and the first stages won.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/map/MapUIView.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "common/camera/CameraDrag.h"
#include "economy/upgrades/IUpgradeManagerUIView.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "online/cloud/CloudSaveUIView.h"
#include "online/cloud/ICloudSaveModel.h"
#include "service/screens/IStageManagerUIView.h"
#include "service/screens/StageManagerUIController.h"
#include "settings/rate_us/IRateUsModel.h"
#include "tests/e2e/bot/ScreenTapper.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/ScreenPixels.h"
#include "tests/e2e/scenarios/TutorialSteps.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/IPopupManagerModel.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/restaurants/IRestaurantUIController.h"
#include "world/restaurants/RestaurantUIView.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/saga_map/ISagaMapView.h"

namespace {

// Drives a started session by calling its models and views directly, then checks which screens
// open and where things land on the screen. Three of the four tests reach the map through
// ReopenMapAfter; the rate-us test goes through similar steps itself, because it has to attach a
// listener between the closing and the reopening. Play runs frames until its condition holds or
// the frames run out and tells which, so a condition that is constantly false makes it a plain
// wait. The helpers look the session up at each call, so they need StartGame to have run.
class ReturningPlayerScenarioTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // Set before the tests start the game, so that the pre-stage popup is left for them to
        // inspect and press.
        StagePlayer::SetPlaying(false);
    }
    /// The saga map reopened as for a player who has won the first `beaten` stages and done every tutorial.
    void ReopenMapAfter(int beaten) {
        StartGame();
        ASSERT_TRUE(TutorialSteps::CompleteAll());
        BeatStages(beaten);
        ASSERT_TRUE(Play([] { return Saga().IsOpen(); }, FramesPerSecond * 5));
        // The map may have opened before the progress was in place; closing and opening it again
        // makes it open on the stages just won.
        GameSession::Current()->SagaMapModel()->CloseSagaMap();
        Play([] { return false; }, 2);
        GameSession::Current()->SagaMapModel()->OpenSagaMap();
        Play([] { return false; }, FramesPerSecond * 3);
    }
    static ISagaMapManager& Saga() { return *GameSession::Current()->SagaManager(); }
    IStageManagerUIView& StagePopup() const { return Saga().UIController()->StageManagerUI().View().Value(); }
    // Null until something has created the menu. IsValueCreated is asked before Value so that
    // looking for the menu does not build it.
    IUpgradeManagerUIView* Menu() const {
        const auto lazy = map->UIView()->UpgradeManagerUIView();
        return lazy != nullptr && lazy->IsValueCreated() ? &lazy->Value() : nullptr;
    }
    // Calls the button itself instead of tapping the screen, so it does not tell whether something
    // covers the button. The second of frames lets whatever the press opens or closes settle.
    void Press(ButtonBehaviourUI& button) {
        button.Press();
        Play([] { return false; }, FramesPerSecond);
    }
};

// Before the upgrades' tutorial the button is locked, and looks it: greyed over its face.
TEST_F(ReturningPlayerScenarioTest, BeforeTheUpgradesTutorialThePreStageUpgradeButtonShowsItIsLocked) {
    // The stages won are indexes 0 and 1, so the one selected below is already won. The next test
    // completes the same tutorials but wins 12 stages, and finds the button interactable.
    ReopenMapAfter(2);
    StageManager().Stages().at(1)->Select();
    ASSERT_TRUE(Play([&] { return StagePopup().IsOpen(); }, FramesPerSecond * 3));
    Play([] { return false; }, FramesPerSecond);
    ButtonBehaviourUI& upgrade = *StagePopup().UpgradeButton();
    EXPECT_FALSE(upgrade.Interactable());
    const auto point = ScreenTapper::FrontPointOf(*upgrade.GetGameObject());
    ASSERT_TRUE(point);
    // Beside the label, on the button's face.
    EXPECT_TRUE(Testing::LooksGreyed(upgrade, *point, 70, dataDir)) << "the locked button";
}

TEST_F(ReturningPlayerScenarioTest, ThePreStagePopupsUpgradeButtonOpensTheUpgradeMenu) {
    // Twelve wins cover indexes 0 to 11, so index 11 is the last stage won.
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

// At start the cloud save's choice opens over the map; the rate-us question that the map's animations
// bring up waits behind it, instead of opening over it, and asks at the next calm moment.
TEST_F(ReturningPlayerScenarioTest, TheRateUsQuestionWaitsWhileTheCloudSavesChoiceIsOpen) {
    StartGame();
    ASSERT_TRUE(TutorialSteps::CompleteAll());
    StageManager().SetNextStageIndex(12);
    ASSERT_TRUE(Play([] { return Saga().IsOpen(); }, FramesPerSecond * 5));
    GameSession::Current()->SagaMapModel()->CloseSagaMap();
    Play([] { return false; }, 2);
    int asked = 0;
    // Attached while the map is closed, so a question raised by the reopening is counted from its
    // first frame.
    ScopedListener<RateUsPopupType> ask(GameSession::Current()->RateUsModel()->OnOpenPopup(),
                                        [&](RateUsPopupType) { ++asked; });
    GameSession::Current()->SagaMapModel()->OpenSagaMap();
    // Called with no frame played since the reopening, so the choice can come up before the map's
    // animations end.
    GameSession::Current()->CloudSaveManager()->Model().ValidateIncomingCloudSave(
        std::make_shared<ICloudSaveModel::SaveFile>(), true);
    const ICloseableUIManager& screens = *GameSession::Current()->UIManager()->CloseableManager();
    ASSERT_TRUE(Play([&] { return screens.AnyCloseableOpen(); }, FramesPerSecond * 2))
        << "the cloud save's choice never opened";
    const std::string choice = screens.CurrentOpen()->UIId();
    bool animationsEnded = false;
    // Attached once the choice is open, so the end it records is one that comes after the choice
    // appeared.
    ScopedListener<> end(Saga().OnSagaMapAnimationsFinished(), [&] { animationsEnded = true; });
    ASSERT_TRUE(Play([&] { return animationsEnded; }, FramesPerSecond * 10));
    // One more second, so that a question raised shortly after the animations would still be
    // counted.
    Play([] { return false; }, FramesPerSecond);
    EXPECT_EQ(asked, 0) << "the question opened over the cloud save's choice";
    EXPECT_EQ(screens.CurrentOpen()->UIId(), choice);

    // The player keeps this device's save, as its confirmation does.
    auto* cloud = dynamic_cast<CloudSaveUIView*>(screens.CurrentOpen());
    ASSERT_NE(cloud, nullptr);
    GameSession::Current()->CloudSaveManager()->Model().DiscardCloudSave();
    cloud->SetCanClose(true);
    cloud->Close();
    ASSERT_TRUE(Play([&] { return !screens.AnyCloseableOpen(); }, FramesPerSecond * 2));
    EXPECT_EQ(asked, 0) << "closing one screen opens no other";
    // The calm moment is triggered by hand, and no frame is played before the count is read: the
    // question has to be raised within this call.
    GameSession::Current()->PopupManager()->TriggerPopups();
    EXPECT_EQ(asked, 1) << "the question is kept for the next calm moment";
}

// Dragged as far as it goes, the map shows the next restaurant's first stage below the top bar's
// counters, and its building with it: the frontier the player plays towards.
TEST_F(ReturningPlayerScenarioTest,
       AtTheTopOfTheMapTheNextRestaurantsFirstStageAndBuildingShowBelowTheCounters) {
    ReopenMapAfter(12);
    // Once the map's opening has played and its question is answered.
    Play([] { return false; }, FramesPerSecond * 3);
    GameSession::Current()->UIManager()->CloseableManager()->CloseAll();
    auto* drag = dynamic_cast<CameraDrag*>(Saga().CameraDrag());
    ASSERT_NE(drag, nullptr);
    Engine::Vector3 far = drag->GetTransform()->Position();
    // Aims far beyond the map's end, so the drag's own limit decides where the camera stops.
    far.z += 1000;
    drag->SetPosition(far, true);
    Play([] { return false; }, FramesPerSecond / 2);
    Engine::RectTransform* bar = GameSession::Current()->UIManager()->PersistentUIView()->TopBar();
    ASSERT_NE(bar, nullptr);
    // Screen y grows upwards, so the lowest corner is the bar's bottom edge. The huge start value
    // gives way to the first corner: corners at 960 and 900 leave 900, and then a point at 850
    // passes while one at 930 fails.
    float barBottom = 1e9f;
    for (const Engine::Vector3& corner : bar->GetWorldCorners())
        barBottom = std::min(
            barBottom, Engine::RectTransformUtility::WorldToScreenPoint(
                           bar->GetComponentInParent<Engine::Canvas>()->RootCanvas()->WorldCamera(), corner)
                           .y);
    // World points go through the map's camera and the bar's corners through its canvas's camera,
    // but both end up in screen coordinates and can be compared.
    const auto onScreenBelowTheBar = [&](const Engine::Vector3& at) {
        const Engine::Vector3 p = Saga().Camera()->WorldToScreenPoint(at);
        return p.x > 0 && p.x < 540 && p.y > 0 && p.y < barBottom;
    };
    // With indexes 0 to 11 won, 12 is the first stage still to play.
    const int firstStage = 12;
    EXPECT_TRUE(onScreenBelowTheBar(Saga().View()->Stages().at(firstStage)->Position()))
        << "the next restaurant's first stage stays under the counters (bar's bottom at " << barBottom << ")";
    // Restaurants count from zero, so 1 is the second. Only the building's position is checked,
    // not its whole outline.
    const Engine::Vector3 building = Saga()
                                         .UIController()
                                         ->RestaurantManager()
                                         .GetRestaurantUIController(1)
                                         .View()
                                         .GetTransform()
                                         ->Position();
    EXPECT_TRUE(onScreenBelowTheBar(building)) << "the next restaurant's building stays under the counters";
}

}  // namespace
