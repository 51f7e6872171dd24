// The first five stages as a person plays them: from an empty data folder, the first stage with its
// tutorial, the saga map and its tutorials between the stages, every tap at least 0.8 s of game time after
// the one before and no target tapped within 0.5 s of its appearing. Such a player wins each stage, but not
// every one with three stars; a player who never taps loses each of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/map/MapUIView.h"
#include "app/shell/UIManager.h"
#include "common/stage/IStageModel.h"
#include "economy/upgrades/IUpgradeManagerUIView.h"
#include "economy/upgrades/UpgradeButtonUIView.h"
#include "economy/upgrades/UpgradeCategoryUIView.h"
#include "economy/upgrades/UpgradePurchaseButton.h"
#include "economy/upgrades/UpgradePurchaseButtonGroup.h"
#include "economy/upgrades/UpgradePurchasePopup.h"
#include "engine/ui/Button.h"
#include "floor/orders/IOrderModel.h"
#include "floor/waiting_line/ICustomerInteractionHandler.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "floor/waiting_line/ICustomerQueueModel.h"
#include "persistence/remote_config/records/TutorialSettings.h"
#include "service/screens/IStageManagerUIView.h"
#include "service/screens/StageManagerUIController.h"
#include "service/screens/StageResultPopup.h"
#include "tests/e2e/scenarios/FirstLaunchScenario.h"
#include "tests/e2e/scenarios/SentEvents.h"
#include "tests/e2e/scenarios/TutorialSteps.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseButton.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/ICloseable.h"
#include "world/companion/ICompanionModel.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/restaurants/IRestaurantUIController.h"
#include "world/restaurants/RestaurantUIView.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/saga_map/SagaMapAnimationOrchestrator.h"
#include "world/saga_map/SagaStageView.h"
#include "world/tutorials/TutorialView.h"
#include "world/tutorials/UpgradingSagaMapTutorial.h"

namespace {

// The pace of a person: game time between two taps, and from a target's appearing to its tap.
constexpr float TapGap = 0.8f;
constexpr float Reaction = 0.5f;
constexpr int Stages = 5;

/// One played stage, as the log prints it.
struct StageLog {
    int stage = -1;
    int taps = 0;
    int served = 0;
    int stars = 0;
    int coins = 0;
    bool won = false;
    /// Game time from the stage's start to its end.
    float seconds = 0;
};

std::string Describe(const StageLog& log) {
    char text[160];
    std::snprintf(text, sizeof text, "stage %d: taps %d, served %d, stars %d, coins %d, %s in %.0f s",
                  log.stage + 1, log.taps, log.served, log.stars, log.coins, log.won ? "won" : "lost",
                  log.seconds);
    return text;
}

ISagaMapManager& Saga() {
    return *GameSession::Current()->SagaManager();
}

/// The stars of the stage that just ended, as its results show them: a stage with none is lost.
void ReadTheOutcome(StageLog& log) {
    log.stars = GameSession::Current()->StageManager()->GetObtainedStars();
    log.won = log.stars > 0;
}

class HumanPaceScenarioTest : public FirstLaunchScenario {
protected:
    void SetUp() override {
        FirstLaunchScenario::SetUp();
        // The test is the player on the map too.
        StagePlayer::SetPlaying(false);
    }
    void TearDown() override {
        player.reset();
        started.reset();
        ended.reset();
        FirstLaunchScenario::TearDown();
    }

    static ICompanionModel& Narrator() { return *GameSession::Current()->CompanionModel(); }
    float Now() const { return Engine::Time::time(); }
    bool PaceAllows() const { return Now() - lastTap + 1e-4f >= TapGap; }
    void NoteTap() {
        lastTap = Now();
        tapTimes.push_back(lastTap);
    }

    /// Binds the map the stage runs on and the bot on its floor, once per map.
    void BindPlayer() {
        auto* current = dynamic_cast<MapManager*>(GameSession::Current()->ActiveContext()->MapManager());
        if (player != nullptr && current == map)
            return;
        player.reset();
        BindMap();
        player = std::make_unique<Bot>(MapBotFloor(*map), *taps, TapGap, Reaction);
    }

    /// Steps `frames` frames with nobody tapping, or until the predicate holds; whether it held.
    template <class P>
    bool Idle(P&& holds, int frames) {
        for (int i = 0; i < frames && !holds(); ++i)
            Frame();
        return holds();
    }

    /// One frame of the player: a narrator's line that waits for a tap is read and tapped, a screen
    /// that opened over a running stage fails the run and is closed, so that the run goes on; otherwise
    /// the bot plays the floor of a running stage.
    void PlayFrame() {
        Frame();
        ICompanionModel& narrator = Narrator();
        if (narrator.IsBlockInputEnabled() && narrator.IsTypingFinished()) {
            if (narratorSince < 0)
                narratorSince = Now();
            if (Now() - narratorSince + 1e-4f >= Reaction && PaceAllows()) {
                NoteTap();
                narratorSince = -1;
                EXPECT_TRUE(TutorialSteps::TapNarratorOnScreen(
                    [this](auto&& holds, int frames) { return Idle(holds, frames); }));
            }
            return;
        }
        narratorSince = -1;
        // Nothing opens over a stage in play: the player would lose patience to it.
        if (StageManager().IsRunning()) {
            const ICloseable* top = Screens().CurrentOpen();
            if (top != nullptr && top != reportedScreen) {
                reportedScreen = top;
                ADD_FAILURE() << "the screen '" << top->UIId() << "' opened over stage "
                              << StageManager().CurrentStageIndex() + 1 << " in play at " << Now() << " s";
            }
            if (CloseTheOpenScreenAtPace())
                return;
        }
        if (player != nullptr && StageManager().IsRunning() && PaceAllows() &&
            player->Update(Now()) != BotMove::None)
            NoteTap();
    }
    static CloseableUIManager& Screens() { return *GameSession::Current()->UIManager()->CloseableManager(); }
    /// Whether a screen is open (an offer); one that has been up for the reaction time is read and closed,
    /// as the back key closes it, when the pace allows.
    bool CloseTheOpenScreenAtPace() {
        if (!Screens().AnyCloseableOpen()) {
            screenSince = -1;
            reportedScreen = nullptr;
            return false;
        }
        if (screenSince < 0)
            screenSince = Now();
        if (Now() - screenSince + 1e-4f >= Reaction && PaceAllows()) {
            NoteTap();
            Screens().Close();
            screenSince = -1;
        }
        return true;
    }
    template <class P>
    bool PlayUntil(P&& holds, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * FramesPerSecond) && !holds(); ++i)
            PlayFrame();
        return holds();
    }

    /// Presses the button of a screen, once the player has seen it and the pace allows, and lets its
    /// delayed click play; true, for the callers that chain it. (The screens' own taps are the business
    /// of their tests; here they only lead from one stage to the next.)
    bool TapButton(Engine::Button& button) {
        const float seen = Now();
        PlayUntil([&] { return Now() - seen + 1e-4f >= Reaction && PaceAllows(); }, 5);
        NoteTap();
        button.Press();
        Idle([] { return false; }, FramesPerSecond / 2);
        return true;
    }

    /// Plays the running stage to its end at the pace.
    StageLog PlayStage() {
        BindPlayer();
        StageLog log;
        log.stage = StageManager().CurrentStageIndex();
        bool stopped = false;
        ScopedListener<int> paid(model->CustomerCentral().OnTableRewardCollected(),
                                 [&](int) { ++log.served; });
        ScopedListener<> stop(StageManager().OnStageStopped(), [&] {
            stopped = true;
            log.coins = model->TrackerManager().MoneyTracker().Money();
        });
        const size_t tapsBefore = tapTimes.size();
        const float start = Now();
        PlayUntil([&] { return stopped; }, 400);
        log.seconds = Now() - start;
        EXPECT_TRUE(stopped) << "stage " << log.stage + 1 << " never ended; " << FloorState();
        log.taps = static_cast<int>(tapTimes.size() - tapsBefore);
        StagePlayer& screens = *StagePlayer::Current();
        EXPECT_TRUE(PlayUntil([&] { return screens.ResultsReady(); }, 30)) << "no results";
        ReadTheOutcome(log);
        return log;
    }

    /// What the player sees of the floor, for a message.
    std::string FloorState() const {
        std::string text = "tutorial '" + runningStep + "', narrator " +
                           (Narrator().IsShowing() ? "showing" : "hidden") +
                           (Narrator().IsBlockInputEnabled() ? " waiting for a tap" : "") + "; tables";
        for (const ITableModel* table : model->CustomerCentral().Tables()) {
            text +=
                " " + std::to_string(static_cast<int>(table->State())) + (table->Interactable() ? "+" : "-");
            if (const ICustomerGroupModel* group = table->ActiveCustomer())
                for (const IOrderModel* wish : group->SelectedOrders())
                    text += std::string("[") + (wish->IsAppliance() ? "item" : "dish") +
                            (wish->Ready() ? " ready" : "") + (wish->Interactable() ? " taps" : "") + "]";
        }
        text += "; line";
        for (const ICustomerGroupSlotModel* place : model->CustomerManager().CustomerQueue().GroupSlots())
            if (const ICustomerGroupModel* group = place->ActiveGroup())
                text += " " + std::to_string(static_cast<int>(group->Color())) +
                        (group->Interactable() ? "+" : "-");
        const ICustomerGroupModel* selected = model->CustomerInteractionHandler().SelectedCustomer();
        text +=
            selected != nullptr ? "; selected " + std::to_string(static_cast<int>(selected->Color())) : "";
        return text;
    }

    IUpgradeManagerUIView* UpgradeMenu() const {
        const auto lazy = map->UIView()->UpgradeManagerUIView();
        return lazy != nullptr && lazy->IsValueCreated() ? &lazy->Value() : nullptr;
    }
    static bool Live(const Engine::Button* button) {
        return button != nullptr && button->Interactable() && button->IsActiveAndEnabled();
    }
    /// Writes down which tutorial step runs, from the session's start on.
    void WatchTutorials() {
        started = std::make_unique<ScopedListener<const TutorialStepSettings&>>(
            Tutorials().OnTutorialStarted(),
            [this](const TutorialStepSettings& step) { runningStep = step.Step(); });
        ended = std::make_unique<ScopedListener<>>(Tutorials().OnTutorialEnded(),
                                                   [this] { runningStep.clear(); });
    }
    bool UpgradeTutorialRunning() const {
        return runningStep == "Upgrades" &&
               !TutorialSteps::Sequence<UpgradingSagaMapTutorial>(TutorialStepId::Upgrades).Completed();
    }
    /// The one tap the upgrade tutorial's hand asks for now, made; false when it asks for none in the menu.
    bool FollowTheUpgradeHand() {
        IUpgradeManagerUIView* menu = UpgradeMenu();
        if (menu == nullptr || !menu->IsOpen()) {
            auto* button = Saga()
                               .UIController()
                               ->RestaurantManager()
                               .GetRestaurantUIController(0)
                               .View()
                               .GetGameObject()
                               ->GetComponentInChildren<ButtonBehaviourUI>();
            return Live(button) && TapButton(*button);
        }
        UpgradePurchasePopup& popup = menu->PurchasePopup();
        if (popup.IsOpen())
            return Live(popup.PurchaseButton()->Button()) && TapButton(*popup.PurchaseButton()->Button());
        UpgradeButtonUIView& food = *menu->GetCategory(0).UpgradeButtons().front();
        UpgradePurchaseButton* coins = food.PurchaseButtons()->SoftCurrencyButton();
        if (coins != nullptr && Live(coins->Button()))
            return TapButton(*coins->Button());
        if (Live(food.Button()))
            return TapButton(*food.Button());
        const auto* close = menu->GetCloseButton();
        if (close != nullptr && Live(close->Button()))
            return TapButton(*close->Button());
        return false;
    }
    static bool StagePopupOpen() {
        auto& view = Saga().UIController()->StageManagerUI().View();
        return view.IsValueCreated() && view.Value().IsOpen();
    }
    static bool MapAtRest() {
        const SagaMapAnimationOrchestrator* sequence = Saga().AnimationOrchestrator();
        return Saga().IsOpen() && (sequence == nullptr || !sequence->InputBlocked()) &&
               !Narrator().IsShowing();
    }

    /// Leaves the results of the stage just played by their next button and watches what the saga map
    /// plays on its way back (stars, a restaurant's level) to its end.
    void LeaveTheResults() {
        StagePlayer& screens = *StagePlayer::Current();
        ASSERT_TRUE(screens.ResultsReady());
        bool settled = false;
        ScopedListener<> animations(Saga().OnSagaMapAnimationsFinished(), [&] { settled = true; });
        ASSERT_TRUE(TapButton(*screens.ResultPopup()->NextButton()));
        ASSERT_TRUE(PlayUntil([&] { return settled; }, 60)) << "the saga map never came to rest";
    }

    /// From the saga map to the start of the next stage: what its tutorials ask for, a stage's node and
    /// the pre-stage popup's play button.
    void StartTheNextStage() {
        bool started = false;
        ScopedListener<> start(StageManager().OnStageStarted(), [&] { started = true; });
        float restingSince = -1;
        PlayUntil(
            [&] {
                if (started)
                    return true;
                if (Narrator().IsBlockInputEnabled())
                    return false;
                if (UpgradeTutorialRunning() && FollowTheUpgradeHand())
                    return false;
                if (StagePopupOpen()) {
                    ButtonBehaviourUI* play =
                        Saga().UIController()->StageManagerUI().View().Value().PlayButton();
                    if (Live(play))
                        TapButton(*play);
                    return false;
                }
                // An offer that opened as the map came to rest covers its nodes until it is closed.
                if (!UpgradeTutorialRunning() && !Tutorials().HasAnyTutorialStarted() &&
                    CloseTheOpenScreenAtPace()) {
                    restingSince = -1;
                    return false;
                }
                if (!MapAtRest()) {
                    restingSince = -1;
                    return false;
                }
                if (restingSince < 0)
                    restingSince = Now();
                if (Now() - restingSince >= 1 && PaceAllows()) {
                    // The upgrade tutorial leads back to the stage just beaten; otherwise the frontier.
                    const int highest = StageManager().HighestStage();
                    const int node = UpgradeTutorialRunning() ? highest - 1 : highest;
                    if (auto* view = Engine::GameObject::Find("SagaStage_" + std::to_string(node)))
                        if (auto* stage = view->GetComponent<SagaStageView>()) {
                            NoteTap();
                            stage->Click();
                        }
                    restingSince = -1;
                }
                return false;
            },
            40);
        ASSERT_TRUE(started) << "no stage started from the saga map after stage "
                             << StageManager().CurrentStageIndex() + 1;
    }

    std::unique_ptr<Bot> player;
    std::string runningStep;
    std::unique_ptr<ScopedListener<const TutorialStepSettings&>> started;
    std::unique_ptr<ScopedListener<>> ended;
    float lastTap = -std::numeric_limits<float>::infinity();
    float narratorSince = -1;
    float screenSince = -1;
    const ICloseable* reportedScreen = nullptr;
    std::vector<float> tapTimes;
};

TEST_F(HumanPaceScenarioTest, APlayerTappingAtAHumanPaceWinsTheFirstFiveStagesButNotAllWithThreeStars) {
    StartSession();
    WatchTutorials();
    PlayUntilTheTutorialStarts();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<StageLog> logs;
    // The upgrade tutorial sends the player back to the stage just beaten: a stage may be played twice.
    while (true) {
        StageLog log = PlayStage();
        LeaveTheResults();
        std::printf("[human pace] %s\n", Describe(log).c_str());
        std::fflush(stdout);
        logs.push_back(log);
        ASSERT_FALSE(HasFatalFailure());
        if ((log.stage == Stages - 1 && log.won) || logs.size() > Stages + 3)
            break;
        StartTheNextStage();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_TRUE(Tutorials().IsFirstStageTutorialCompleted());
    std::vector<int> best(Stages, 0);
    for (const StageLog& log : logs) {
        EXPECT_TRUE(log.won) << Describe(log);
        if (log.stage >= 0 && log.stage < Stages)
            best[static_cast<size_t>(log.stage)] = std::max(best[static_cast<size_t>(log.stage)], log.stars);
    }
    for (int stage = 0; stage < Stages; ++stage)
        EXPECT_GE(best[static_cast<size_t>(stage)], 1) << "stage " << stage + 1 << " was not won";
    EXPECT_LT(std::count(best.begin(), best.end(), 3), Stages) << "three stars on every stage";
    ASSERT_FALSE(tapTimes.empty());
    float closest = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < tapTimes.size(); ++i)
        closest = std::min(closest, tapTimes[i] - tapTimes[i - 1]);
    EXPECT_GE(closest + 1e-3f, TapGap) << "two taps closer than a person taps";
}

/// A player who sits and watches: each stage started from the saga map, no tap on the floor.
class HumanPaceIdleScenarioTest : public ScenarioTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        ScenarioTest::TearDown();
        StagePlayer::SetHoldAtPopup(false);
    }
};

TEST_P(HumanPaceIdleScenarioTest, APlayerWhoNeverTapsLosesTheStage) {
    const int stage = GetParam();
    StartGame();
    IStageManagerModel& manager = StageManager();
    manager.SetNextStageIndex(stage);
    ASSERT_EQ(manager.HighestStage(), stage);
    SentEvents::Clear();
    StagePlayer::SetHoldAtPopup(false);
    StagePlayer::Current()->SetHoldAtResults(true);
    manager.Stages().at(static_cast<size_t>(stage))->Select();
    ASSERT_TRUE(Play([&] { return manager.IsRunning(); }, FramesPerSecond * 10)) << "the stage never started";
    int served = 0;
    ScopedListener<int> paid(model->CustomerCentral().OnTableRewardCollected(), [&](int) { ++served; });
    const float start = Engine::Time::time();
    ASSERT_TRUE(PlayUntilStopped(400)) << "the stage never ended";
    StageLog log;
    log.stage = stage;
    log.seconds = Engine::Time::time() - start;
    ASSERT_TRUE(Play([] { return StagePlayer::Current()->ResultsReady(); }, FramesPerSecond * 30))
        << "no results";
    log.served = served;
    log.coins = model->TrackerManager().MoneyTracker().Money();
    ReadTheOutcome(log);
    std::printf("[never taps] %s\n", Describe(log).c_str());
    EXPECT_FALSE(log.won);
    EXPECT_EQ(log.served, 0);
}

INSTANTIATE_TEST_SUITE_P(HumanPace, HumanPaceIdleScenarioTest, ::testing::Range(0, Stages),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param + 1);
                         });

}  // namespace
