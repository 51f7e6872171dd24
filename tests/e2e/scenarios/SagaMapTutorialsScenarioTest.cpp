// The tutorials of the saga map after a stage, headless, from a save whose other tutorials are done:
// the restaurant's level during the post-stage animations and the first upgrade.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/map/MapUIView.h"
#include "app/shell/UIManager.h"
#include "common/camera/CameraDrag.h"
#include "economy/upgrades/IUpgradableEntityInfo.h"
#include "economy/upgrades/IUpgradeManagerUIView.h"
#include "economy/upgrades/UpgradeButtonUIView.h"
#include "economy/upgrades/UpgradeCategoryUIView.h"
#include "economy/upgrades/UpgradePurchaseButton.h"
#include "economy/upgrades/UpgradePurchaseButtonGroup.h"
#include "economy/upgrades/UpgradePurchasePopup.h"
#include "engine/app/Screen.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/json/Json.h"
#include "persistence/remote_config/records/TutorialSettings.h"
#include "service/screens/IStageManagerUIView.h"
#include "service/screens/StageManagerUIController.h"
#include "tests/e2e/scenarios/FirstLaunchScenario.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/ScreenPixels.h"
#include "tests/e2e/scenarios/SentEvents.h"
#include "tests/e2e/scenarios/TutorialSteps.h"
#include "tests/e2e/scenarios/WaitingPrompt.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseButton.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/FullscreenRaycastBlocker.h"
#include "world/companion/CompanionView.h"
#include "world/companion/ICompanionModel.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/restaurants/IRestaurantUIController.h"
#include "world/restaurants/RestaurantUIView.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/SagaStageView.h"
#include "world/tutorials/RestaurantLevelSagaMapTutorial.h"
#include "world/tutorials/TutorialModel.h"
#include "world/tutorials/TutorialView.h"
#include "world/tutorials/UpgradingSagaMapTutorial.h"

namespace {

class SagaMapTutorialsScenarioTest : public ScenarioTest {
protected:
    /// The player's tap on the narrator, on screen; see TutorialSteps::TapNarratorOnScreen.
    ::testing::AssertionResult TapNarrator() {
        return TutorialSteps::TapNarratorOnScreen(
            [this](auto&& holds, int frames) { return Play(holds, frames); });
    }
    void SetUp() override {
        ScenarioTest::SetUp();
        // The player stays on the map and taps for himself.
        StagePlayer::SetPlaying(false);
    }
    /// Reopens the step on the loaded save, as after `beaten` stages, and opens the saga map again.
    void ReopenMapWithTutorial(const std::string& step, int beaten, int coins = -1) {
        StartGame();
        ASSERT_TRUE(TutorialSteps::Reopen(step));
        BeatStages(beaten);
        if (coins >= 0) {
            ISoftCurrencyWalletModel& wallet = CoinWallet();
            if (coins > wallet.Current())
                wallet.Earn(coins - wallet.Current(), CurrencyEarnSource::Table);
            ASSERT_EQ(wallet.Current(), coins);
        }
        ASSERT_TRUE(Play([] { return Saga().IsOpen(); }, FramesPerSecond * 5));
        GameSession::Current()->SagaMapModel()->CloseSagaMap();
        Play([] { return false; }, 2);
        SentEvents::Clear();
        GameSession::Current()->SagaMapModel()->OpenSagaMap();
    }
    /// Serves the game's own tutorial steps with that step's version changed, before the game starts.
    void ServeStepVersion(const std::string& name, int version) {
        std::ifstream in(std::filesystem::path(VELMORA_RESOURCES_DIR) / "Settings" / "Remote" /
                         "tutorial-settings.json");
        std::stringstream text;
        text << in.rdbuf();
        std::vector<TutorialStepSettings> steps =
            Quorvane::Json::Deserialize<TutorialSettings>(text.str()).StepSettings();
        for (TutorialStepSettings& step : steps) {
            if (step.Step() == name)
                step = TutorialStepSettings(step.Step(), step.Type(), step.StageId(), step.SpeechSettings(),
                                            version);
        }
        std::ofstream(dataDir / "remote-config.json")
            << R"({"tutorialSettings": )" << Quorvane::Json::Serialize(TutorialSettings(steps)) << "}";
    }
    static bool BackKeyCloses() {
        return GameSession::Current()->UIManager()->CloseableManager()->HandleBackButton();
    }
    static ISagaMapManager& Saga() { return *GameSession::Current()->SagaManager(); }
    static IRestaurantUIController& Restaurant0() {
        return Saga().UIController()->RestaurantManager().GetRestaurantUIController(0);
    }
    static ButtonBehaviourUI& RestaurantButton() {
        return *Restaurant0().View().GetGameObject()->GetComponentInChildren<ButtonBehaviourUI>();
    }
    IUpgradeManagerUIView* Menu() const {
        const auto lazy = map->UIView()->UpgradeManagerUIView();
        return lazy != nullptr && lazy->IsValueCreated() ? &lazy->Value() : nullptr;
    }
    IStageManagerUIView& StagePopup() const { return Saga().UIController()->StageManagerUI().View().Value(); }
    /// Presses the button and lets its delayed click play.
    void Press(Engine::Button& button) {
        button.Press();
        Play([] { return false; }, FramesPerSecond);
    }
    /// The buttons of the menu that take taps.
    std::vector<std::string> LiveMenuButtons(UpgradeButtonUIView& food) const {
        std::vector<std::string> live;
        UpgradePurchaseButtonGroup& pay = *food.PurchaseButtons();
        const auto check = [&](const char* name, const ButtonBehaviourUI* button) {
            if (button != nullptr && button->Interactable() && button->IsActiveAndEnabled())
                live.emplace_back(name);
        };
        check("food", food.Button());
        check("coins", pay.SoftCurrencyButton() ? pay.SoftCurrencyButton()->Button() : nullptr);
        check("gems", pay.HardCurrencyButton() ? pay.HardCurrencyButton()->Button() : nullptr);
        check("ad", pay.RewardedAdButton() ? pay.RewardedAdButton()->Button() : nullptr);
        const auto* close = Menu()->GetCloseButton();
        if (close != nullptr && close->Interactable())
            live.emplace_back("close");
        return live;
    }
    /// The cards of the menu that show their notification marker, as "category.card".
    std::vector<std::string> MarkedCards() const {
        std::vector<std::string> marked;
        const auto& categories = Menu()->Categories();
        for (std::size_t c = 0; c < categories.size(); ++c) {
            const auto& cards = categories[c]->UpgradeButtons();
            for (std::size_t i = 0; i < cards.size(); ++i) {
                Engine::GameObject* marker = cards[i]->GetParts().notificationArrow;
                if (marker != nullptr && marker->ActiveSelf())
                    marked.push_back(std::to_string(c) + "." + std::to_string(i));
            }
        }
        return marked;
    }
    /// The hand shows over at least a quarter of its square, facing the map's camera.
    void ExpectHandDrawn(TutorialSequence& sequence, const char* name) {
        TutorialSteps::ExpectHandDrawn(sequence, name, *Saga().Camera(), dataDir);
        sequence.Hand()->UpdateCamera(Saga().Camera());
    }
    /// The narrator's line shows, and its bubble covers nothing of the part.
    static void ExpectBubbleClearOf(Engine::Component& part, const char* name) {
        CompanionView& narrator = GameSession::Current()->UIManager()->PersistentUIView()->CompanionView();
        ASSERT_TRUE(narrator.IsShowing()) << "the narrator speaks over " << name;
        auto& bubble = *dynamic_cast<Engine::RectTransform*>(narrator.GetTransform()->Find("Bubble"));
        const Engine::Rect b = ScreenRectOf(bubble);
        const Engine::Rect p = ScreenRectOf(*dynamic_cast<Engine::RectTransform*>(part.GetTransform()));
        EXPECT_FALSE(b.x < p.x + p.width && p.x < b.x + b.width && b.y < p.y + p.height &&
                     p.y < b.y + b.height)
            << "the bubble (y " << b.y << " to " << b.y + b.height << ") covers " << name << " (y " << p.y
            << " to " << p.y + p.height << ")";
    }
    /// The hand's picture lies inside the screen, cut by none of its edges.
    static void ExpectUpgradeHandWhole(const char* name) {
        TutorialHand& hand =
            *TutorialSteps::Sequence<UpgradingSagaMapTutorial>(TutorialStepId::Upgrades).Hand();
        const Engine::Rect r = ScreenRectOf(*dynamic_cast<Engine::RectTransform*>(hand.GetTransform()));
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= Engine::Screen::width() &&
                    r.y + r.height <= Engine::Screen::height())
            << name << ": the hand (" << r.x << ".." << r.x + r.width << ", " << r.y << ".." << r.y + r.height
            << ") is cut by the screen's edge";
    }
    void ExpectUpgradeHandDrawn(const char* name) {
        ExpectHandDrawn(TutorialSteps::Sequence<UpgradingSagaMapTutorial>(TutorialStepId::Upgrades), name);
    }
    /// Stage index 2 beaten with 100 coins: the taps the hand asks for, from restaurant 0's button through
    /// the first dish's coin purchase to the menu's close button; `beforeClosing` runs just before that
    /// last tap.
    void BuyTheFirstDishAsGuided(const std::function<void()>& beforeClosing = {}) {
        ReopenMapWithTutorial("Upgrades", 3, 100);
        auto& tutorials = *GameSession::Current()->TutorialModel();
        ASSERT_TRUE(Play([&] { return tutorials.HasAnyTutorialStarted(); }, FramesPerSecond * 5))
            << "the tutorial never started at the end of the map's animations";
        IUpgradableEntityInfo& dish = *model->UpgradeManager().OrderProducts().front();
        ASSERT_EQ(dish.Level(), 1);
        Play([] { return false; }, FramesPerSecond);
        const Engine::Vector3 button =
            Saga().Camera()->WorldToScreenPoint(Restaurant0().View().GetTransform()->Position());
        EXPECT_TRUE(button.x > 0 && button.x < 540 && button.y > 0 && button.y < 960)
            << "the camera brings restaurant 0's button into view: " << button.x << ", " << button.y;
        ExpectHandDrawn(TutorialSteps::Sequence<UpgradingSagaMapTutorial>(TutorialStepId::Upgrades),
                        "restaurant");

        Press(RestaurantButton());
        ASSERT_NE(Menu(), nullptr);
        ASSERT_TRUE(Menu()->IsOpen());
        const std::vector<std::string> foodOnly{"0.0"};
        EXPECT_EQ(MarkedCards(), foodOnly) << "the food card's marker alone, from the menu's opening";
        UpgradeButtonUIView& food = *Menu()->GetCategory(0).UpgradeButtons().front();
        ASSERT_TRUE(TapNarrator());
        EXPECT_EQ(LiveMenuButtons(food), (std::vector<std::string>{"food"})) << "only the guided card reacts";
        EXPECT_EQ(MarkedCards(), foodOnly);
        ExpectUpgradeHandDrawn("food");
        Press(*food.Button());
        EXPECT_EQ(LiveMenuButtons(food), (std::vector<std::string>{"food", "coins"})) << "its coin button";
        EXPECT_EQ(MarkedCards(), foodOnly);
        ExpectUpgradeHandDrawn("coins");
        Press(*food.PurchaseButtons()->SoftCurrencyButton()->Button());
        UpgradePurchasePopup& popup = Menu()->PurchasePopup();
        ASSERT_TRUE(Play([&] { return popup.IsOpen(); }, FramesPerSecond * 2));
        Play([] { return false; }, FramesPerSecond);
        EXPECT_FALSE(popup.GetCloseButton()->Interactable()) << "the popup's close waits for the purchase";
        ExpectUpgradeHandDrawn("purchase");
        ExpectBubbleClearOf(*popup.GetParts().title, "the popup's title");
        ExpectBubbleClearOf(*popup.PurchaseButton(), "the popup's price");
        EXPECT_EQ(MarkedCards(), foodOnly);
        EXPECT_FALSE(tutorials.IsStepCompleted("Upgrades"));
        Press(*popup.PurchaseButton()->Button());
        EXPECT_EQ(CoinWallet().Current(), 100 - 35);
        EXPECT_EQ(dish.Level(), 2);
        EXPECT_TRUE(tutorials.IsStepCompleted("Upgrades")) << "recorded at the confirmed purchase";
        EXPECT_TRUE(MarkedCards().empty()) << "no marker after the purchase";
        ASSERT_TRUE(TapNarrator());
        EXPECT_EQ(LiveMenuButtons(food), (std::vector<std::string>{"close"})) << "then only the close button";
        ExpectUpgradeHandDrawn("close");
        ExpectUpgradeHandWhole("close");
        if (beforeClosing)
            beforeClosing();
        Press(*Menu()->GetCloseButton()->Button());
        EXPECT_FALSE(Menu()->IsOpen());
    }
    static const std::vector<std::string>& EventsToTheMenusClose() {
        static const std::vector<std::string> events{
            "tuto_6_start",    "tuto_6_open_upgrades", "tuto_6_first_dialogue",  "tuto_6_select_item",
            "tuto_6_buy_item", "tuto_6_confirm_buy",   "tuto_6_second_dialogue", "tuto_6_close_menu"};
        return events;
    }
};

// Version 0: the hand leads through the menu to the first dish's coin purchase, out of the menu, and back
// to the last beaten stage, whose Play starts it.
TEST_F(SagaMapTutorialsScenarioTest, TheUpgradeTutorialBuysTheFirstDishWithCoinsAndLeadsBackToPlay) {
    BuyTheFirstDishAsGuided();
    if (HasFatalFailure())
        return;
    auto* stage = dynamic_cast<SagaStageView*>(Saga().View()->Stages().at(2));
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->Enabled()) << "the last beaten stage alone is enabled";
    EXPECT_FALSE(dynamic_cast<SagaStageView*>(Saga().View()->Stages().at(1))->Enabled());
    ExpectHandDrawn(TutorialSteps::Sequence<UpgradingSagaMapTutorial>(TutorialStepId::Upgrades), "stage");
    stage->Click();
    ASSERT_TRUE(Play([&] { return StagePopup().IsOpen(); }, FramesPerSecond * 3));
    Play([] { return false; }, FramesPerSecond * 2);
    EXPECT_FALSE(StagePopup().CloseButton()->Interactable());
    ExpectUpgradeHandDrawn("play");
    const auto& upgrades = TutorialSteps::Sequence<UpgradingSagaMapTutorial>(TutorialStepId::Upgrades);
    EXPECT_FALSE(upgrades.Completed());
    bool started = false;
    ScopedListener<> start(StageManager().OnStageStarted(), [&] { started = true; });
    Press(*StagePopup().PlayButton());
    EXPECT_TRUE(upgrades.Completed()) << "Play ends the tutorial";
    EXPECT_TRUE(Play([&] { return started; }, FramesPerSecond * 5)) << "Play starts the last beaten stage";
    EXPECT_EQ(StageManager().CurrentStageIndex(), 2);
    EXPECT_TRUE(StagePopup().CloseButton()->Interactable());
    EXPECT_TRUE(Saga().CameraDrag()->DragEnabled());
    std::vector<std::string> events = EventsToTheMenusClose();
    events.insert(events.end(), {"tuto_6_open_stage", "tuto_6_end"});
    EXPECT_EQ(SentEvents::TutorialNames(), events);
}

// An offer that asks to open as the map's animations end, as the bundle offer does, waits while the
// tutorial leads; it opens at the first calm moment after the tutorial has ended.
TEST_F(SagaMapTutorialsScenarioTest, AnOfferWaitingAtTheEndOfTheAnimationsDoesNotOpenOverTheUpgradeTutorial) {
    ReopenMapWithTutorial("Upgrades", 3, 100);
    WaitingPrompt offer;
    GameSession::Current()->PopupManager()->RegisterPopup(&offer);
    auto& tutorials = *GameSession::Current()->TutorialModel();
    ASSERT_TRUE(Play([&] { return tutorials.HasAnyTutorialStarted(); }, FramesPerSecond * 5));
    Play([] { return false; }, FramesPerSecond);
    EXPECT_EQ(offer.opened, 0) << "the offer opened over the tutorial's first line";
    TutorialSteps::Sequence<UpgradingSagaMapTutorial>(TutorialStepId::Upgrades).ExitTutorial();
    GameSession::Current()->PopupManager()->TriggerPopups();
    EXPECT_EQ(offer.opened, 1) << "the offer is kept for the next calm moment";
}

// The step is recorded at the purchase, but the hand still leads out of the menu and back to the stage:
// an offer waiting as the menu closes stays waiting through that, through the stage's start and its play,
// and opens at the first call once the stage is over.
TEST_F(SagaMapTutorialsScenarioTest,
       AnOfferWaitingAsTheTutorialsMenuClosesWaitsUntilTheStageItLeadsToIsOver) {
    WaitingPrompt offer;
    BuyTheFirstDishAsGuided([&] { GameSession::Current()->PopupManager()->RegisterPopup(&offer); });
    if (HasFatalFailure())
        return;
    IPopupManagerModel& prompts = *GameSession::Current()->PopupManager();
    EXPECT_EQ(offer.opened, 0) << "the offer opened as the menu closed, under the hand";
    dynamic_cast<SagaStageView*>(Saga().View()->Stages().at(2))->Click();
    ASSERT_TRUE(Play([&] { return StagePopup().IsOpen(); }, FramesPerSecond * 3));
    Play([] { return false; }, FramesPerSecond * 2);
    bool startingChecked = false;
    ScopedListener<> start(StageManager().OnStageStarted(), [&] {
        // Started, its banner still up: the saga map has not yet given way to the floor.
        startingChecked = !StageManager().IsRunning();
        prompts.TriggerPopups();
    });
    Press(*StagePopup().PlayButton());
    ASSERT_TRUE(Play([&] { return StageManager().IsRunning(); }, FramesPerSecond * 10));
    EXPECT_TRUE(startingChecked);
    EXPECT_EQ(offer.opened, 0) << "the offer opened as the stage started";
    prompts.TriggerPopups();
    EXPECT_EQ(offer.opened, 0) << "the offer opened over the stage in play";
    StageManager().ExitStage();
    prompts.TriggerPopups();
    EXPECT_EQ(offer.opened, 1) << "the offer is kept for the first call after the stage";
}

// Any other version hands the map back when the menu closes.
TEST_F(SagaMapTutorialsScenarioTest, AnotherVersionOfTheUpgradeTutorialEndsWhenTheMenuCloses) {
    ServeStepVersion("Upgrades", 1);
    BuyTheFirstDishAsGuided();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(TutorialSteps::Sequence<UpgradingSagaMapTutorial>(TutorialStepId::Upgrades).Completed());
    EXPECT_TRUE(Saga().CameraDrag()->DragEnabled());
    for (ISagaStageView* node : Saga().View()->Stages())
        EXPECT_TRUE(dynamic_cast<SagaStageView*>(node)->Enabled()) << "every stage takes taps again";
    EXPECT_TRUE(RestaurantButton().Interactable());
    Press(RestaurantButton());
    ASSERT_TRUE(Menu()->IsOpen()) << "the menu opens again, every card taking taps";
    UpgradeButtonUIView& food = *Menu()->GetCategory(0).UpgradeButtons().front();
    EXPECT_EQ(LiveMenuButtons(food), (std::vector<std::string>{"food", "coins", "gems", "close"}));
    EXPECT_EQ(SentEvents::TutorialNames(), EventsToTheMenusClose());
}

// Without the coins for the first dish the step is recorded without play and the map stays free.
TEST_F(SagaMapTutorialsScenarioTest, WithoutTheCoinsTheUpgradeTutorialIsRecordedWithoutPlay) {
    ReopenMapWithTutorial("Upgrades", 3, 10);
    auto& tutorials = *GameSession::Current()->TutorialModel();
    ASSERT_TRUE(Play([&] { return tutorials.IsStepCompleted("Upgrades"); }, FramesPerSecond * 5));
    EXPECT_FALSE(tutorials.HasAnyTutorialStarted());
    EXPECT_TRUE(Saga().CameraDrag()->DragEnabled());
    Press(RestaurantButton());
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->IsOpen()) << "restaurant 0's button opens the menu normally";
    EXPECT_TRUE(Menu()->GetCloseButton()->Interactable());
    EXPECT_TRUE(SentEvents::TutorialNames().empty());
}

// After stage index 1: the map's post-stage animations wait for the first tap, which records the step;
// the screen is blocked from their end until the second line is typed, and the second tap frees the map.
TEST_F(SagaMapTutorialsScenarioTest, TheRestaurantLevelTutorialHoldsTheAnimationsUntilTheFirstTap) {
    int finished = 0;
    ReopenMapWithTutorial("RestaurantLevel", 2);
    ScopedListener<> animations(Saga().OnSagaMapAnimationsFinished(), [&] { ++finished; });
    auto& tutorials = *GameSession::Current()->TutorialModel();
    ASSERT_TRUE(Play([&] { return tutorials.HasAnyTutorialStarted(); }, FramesPerSecond));
    // Nothing of the sequence plays under the untapped line: blocking the screen is its first step.
    FullscreenRaycastBlocker& blocker = *GameSession::Current()->UIManager()->FullscreenRaycastBlocker();
    bool sequenceSeen = false;
    Play(
        [&] {
            sequenceSeen = sequenceSeen || blocker.GetGameObject()->ActiveSelf();
            return false;
        },
        FramesPerSecond * 2);
    EXPECT_FALSE(sequenceSeen) << "the post-stage sequence waits for the first tap";
    EXPECT_EQ(finished, 0) << "the post-stage animations wait for the first tap";
    EXPECT_FALSE(Saga().CameraDrag()->DragEnabled());
    EXPECT_FALSE(tutorials.IsStepCompleted("RestaurantLevel"));
    ICompanionModel& narrator = *GameSession::Current()->CompanionModel();
    ASSERT_TRUE(TapNarrator());
    EXPECT_TRUE(tutorials.IsStepCompleted("RestaurantLevel")) << "completed at the first tap";
    ASSERT_TRUE(Play(
        [&] {
            // The tutorial blocks the screen itself once the sequence has ended.
            sequenceSeen = sequenceSeen || (finished == 0 && blocker.GetGameObject()->ActiveSelf());
            return finished == 1;
        },
        FramesPerSecond * 5));
    EXPECT_TRUE(sequenceSeen) << "the sequence plays after the tap";
    EXPECT_TRUE(blocker.GetGameObject()->ActiveSelf()) << "no touch reaches the map while line 2 types";
    EXPECT_FALSE(BackKeyCloses()) << "and the back key is off";
    EXPECT_FALSE(narrator.IsTypingFinished());
    EXPECT_FALSE(Saga().CameraDrag()->DragEnabled());
    narrator.CompleteTyping();
    EXPECT_FALSE(blocker.GetGameObject()->ActiveSelf()) << "the narrator's own block takes over";
    EXPECT_TRUE(BackKeyCloses());
    EXPECT_FALSE(Saga().CameraDrag()->DragEnabled());
    ASSERT_TRUE(TapNarrator());
    EXPECT_TRUE(Saga().CameraDrag()->DragEnabled()) << "afterwards the map drags again";
    EXPECT_EQ(SentEvents::TutorialNames(), (std::vector<std::string>{"tuto_7_start", "tuto_7_end"}));
}

// A second line configured without a tap: its typed end lifts the blocker, and the map is handed back
// once it has been read.
TEST_F(SagaMapTutorialsScenarioTest, ASecondLineWithoutATapReleasesTheMapOnceItHasTyped) {
    bool finished = false;
    ReopenMapWithTutorial("RestaurantLevel", 2);
    ScopedListener<> animations(Saga().OnSagaMapAnimationsFinished(), [&] { finished = true; });
    auto& tutorials = *GameSession::Current()->TutorialModel();
    ASSERT_TRUE(Play([&] { return tutorials.HasAnyTutorialStarted(); }, FramesPerSecond));
    // The served settings always give the line its tap: the step is changed where the sequence holds it.
    auto& level = TutorialSteps::Sequence<RestaurantLevelSagaMapTutorial>(TutorialStepId::RestaurantLevel);
    const TutorialStepSettings& served = level.Settings();
    std::vector<TutorialSpeechSettings> lines = served.SpeechSettings();
    ASSERT_EQ(lines.size(), 2u);
    lines[1] = TutorialSpeechSettings(lines[1].SpeechTerm(), false);
    level.SetSettings(TutorialStepSettings(served.Step(), served.Type(), served.StageId(), lines, 0));
    ASSERT_TRUE(TapNarrator());
    ASSERT_TRUE(Play([&] { return finished; }, FramesPerSecond * 5));
    FullscreenRaycastBlocker& blocker = *GameSession::Current()->UIManager()->FullscreenRaycastBlocker();
    ICompanionModel& narrator = *GameSession::Current()->CompanionModel();
    EXPECT_TRUE(blocker.GetGameObject()->ActiveSelf());
    EXPECT_FALSE(BackKeyCloses());
    bool typed = false;
    ScopedListener<int> typing(narrator.OnMaxVisibleCharactersChanged(),
                               [&](int) { typed = narrator.IsTypingFinished(); });
    ASSERT_TRUE(Play([&] { return typed; }, FramesPerSecond * 20));
    EXPECT_FALSE(narrator.IsBlockInputEnabled()) << "the line takes no tap";
    EXPECT_FALSE(blocker.GetGameObject()->ActiveSelf()) << "its typed end lifts the blocker";
    EXPECT_TRUE(BackKeyCloses());
    EXPECT_FALSE(Saga().CameraDrag()->DragEnabled()) << "the line is read first";
    ASSERT_TRUE(Play(
        [] { return Saga().CameraDrag()->DragEnabled(); },
        static_cast<int>(RestaurantLevelSagaMapTutorial::UNTAPPED_LINE_READING_TIME * FramesPerSecond) + 2))
        << "the map is handed back without a tap";
    EXPECT_FALSE(narrator.IsShowing());
    for (ISagaStageView* node : Saga().View()->Stages())
        EXPECT_TRUE(dynamic_cast<SagaStageView*>(node)->Enabled());
    EXPECT_EQ(SentEvents::TutorialNames(), (std::vector<std::string>{"tuto_7_start", "tuto_7_end"}));
}

}  // namespace
