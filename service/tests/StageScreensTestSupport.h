/*
 * Runs the real StageManagerUIController and the real popups against doubles, so a test can tap a
 * button and then read back which calls came out. Select() plants a stage in the stage double and
 * raises its open event, which the controller answers through the lazily made view. The stage
 * double and the upgrade menu callback append to the same Log, so a test can check the order of
 * calls across both. SetUp makes the popups, the fade and the lazy view before the controller that
 * takes them, and binds the map last. TearDown goes the other way and drops the controller first.
 */
#pragma once

// The stage screens over a screen stack: the pre-stage popup and the map's result and times-up popups
// built from their templates, a stage manager, restaurants, upgrade menu and ad offers that write what
// they are asked into one log.

#include <memory>
#include <string>
#include <vector>

#include "common/shell/FadeToBlackSceneTransition.h"
#include "economy/tests/UpgradeManagerDouble.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "monetization/tests/AdModelDoubles.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "service/screens/IMapUIView.h"
#include "service/screens/StageManagerUIController.h"
#include "service/screens/StageManagerUIView.h"
#include "service/screens/StageManagerUIViewFactory.h"
#include "service/screens/StageResultPopup.h"
#include "service/screens/StageScreenTemplates.h"
#include "service/screens/StageTimesUpPopup.h"
#include "service/stage/StageModelFactory.h"
#include "service/tests/StageManagerModelDouble.h"
#include "service/tests/StageManagerTestSupport.h"
#include "ui/tests/BottomBarTestSupport.h"
#include "ui/tests/ShellTestSupport.h"
#include "world/restaurants/IRestaurantManagerModel.h"

namespace StageScreensTesting {

using Log = std::vector<std::string>;

/// A stage manager whose popup state and stage calls are written to the log.
class Stages final : public Testing::StageManagerModelDouble {
public:
    explicit Stages(Log& log) : log(log) {}
    void Open(bool animate) override {
        // The flag is set before the event is raised, so a listener that calls Close() from inside
        // the opening finds the popup open and does close it.
        opened = true;
        open.Invoke(animate);
    }
    void Close() override {
        // The call is logged before the check, so a Close with nothing open still leaves its line.
        // Only a real change from open to closed raises the event, so a second Close logs again
        // but tells the listeners nothing.
        log.emplace_back("Stages.Close");
        if (!opened)
            return;
        opened = false;
        close.Invoke();
    }
    void TryStartStage() override { log.emplace_back("Stages.TryStartStage"); }
    void FinishStage() override { log.emplace_back("Stages.FinishStage"); }
    void OpenSagaMap() override { log.emplace_back("Stages.OpenSagaMap"); }
    void ShowResults() override {
        // Logged before the event, so whatever the listeners write to the log comes after this
        // line.
        log.emplace_back("Stages.ShowResults");
        showResults.Invoke();
    }
    void ForceTransitionToFinishSong() override { log.emplace_back("Stages.ForceTransitionToFinishSong"); }
    // Splits the stages between two restaurants: stage 11 gives 0, stage 12 gives 1.
    int GetRestaurantFromStage(int stage) const override { return stage >= 12 ? 1 : 0; }

    bool opened = false;

private:
    // Held by reference, so the log must be built before this object and outlive it.
    Log& log;
};

/// Only the lock of the upgrade buttons is used.
class RestaurantsDouble final : public IRestaurantManagerModel {
public:
    const std::vector<IRestaurantModel*>& Restaurants() const override { return none; }
    int HighestUnlockedRestaurant() const override { return 0; }
    int RemainingStars() const override { return 0; }
    bool ShouldHideProgression() const override { return false; }
    // The two restaurant events share one object, as do the three events without arguments below.
    // Raising one of them reaches the listeners of the others too.
    Engine::Event<IRestaurantModel*>& OnRestaurantAdded() override { return restaurantEvent; }
    Engine::Event<IRestaurantModel*>& OnLockedRestaurantSelected() override { return restaurantEvent; }
    Engine::Event<>& OnStarsAcquired() override { return plain; }
    Engine::Event<>& OnHighestUnlockedRestaurantIncreased() override { return plain; }
    Engine::Event<>& OnRestaurantUnlocked() override { return plain; }
    Engine::Event<bool>& OnLockUpdate() override { return lockUpdate; }
    void Initialize() override {}
    void UnlockNextRestaurant() override {}
    void UpdateNextRestaurant() override {}
    int GetNextRestaurantIndex() const override { return -1; }
    void UpdateActiveUpgradeManager(IUpgradeManagerModel&) override {}
    void DisplayNextUnlockableRestaurant() override {}
    void SetMaxUpgradesRestaurant(int) override {}
    bool IsValidMapId(MapId) const override { return true; }
    SettingsRef<IRestaurantSettings> GetRestaurantSettings(int) const override { return {}; }
    void Dispose() override {}

    // Public so that a test can raise it. SetUp hands this same event to the controller through
    // OnLockUpdate().
    Engine::Event<bool> lockUpdate;

private:
    std::vector<IRestaurantModel*> none;
    Engine::Event<IRestaurantModel*> restaurantEvent;
    Engine::Event<> plain;
};

using DoubleReward = Testing::DoubleRewardModelDouble;
using ClutchAd = Testing::ClutchAdModelDouble;

/// The map's screens: only the result and times-up popups.
class MapScreens final : public IMapUIView {
public:
    // Both popups are borrowed: they belong to the scene under the test canvas, and this class
    // only hands the pointers back.
    MapScreens(::StageResultPopup* results, ::StageTimesUpPopup* timesUp)
        : results(results), timesUp(timesUp) {}
    Engine::Canvas* Canvas() const override { return nullptr; }
    Engine::Transform* WorldContentContainer() const override { return nullptr; }
    Engine::Transform* ScreenContentContainer() const override { return nullptr; }
    Engine::Transform* FullscreenContentContainer() const override { return nullptr; }
    ::CustomerCentralUIView* CustomerCentral() const override { return nullptr; }
    ::CustomerManagerUIView* CustomerManager() const override { return nullptr; }
    ::OrderManagerUIView* OrderManager() const override { return nullptr; }
    std::shared_ptr<LazyUpgradeView> UpgradeManagerUIView() const override { return nullptr; }
    void SetUpgradeManagerUIView(std::shared_ptr<LazyUpgradeView>) override {}
    std::shared_ptr<LazyQuestsView> QuestsManagerUIView() const override { return nullptr; }
    void SetQuestsManagerUIView(std::shared_ptr<LazyQuestsView>) override {}
    ::StageProgressUIView* StageProgress() const override { return nullptr; }
    ::QuestManagerTopBarUIView* QuestsTopBar() const override { return nullptr; }
    ::StageObjectiveUIView* StageObjectiveUI() const override { return nullptr; }
    ::StageResultPopup* StageResultPopup() const override { return results; }
    ::StageTimesUpPopup* StageTimesUpPopup() const override { return timesUp; }
    ::ComboScreenUIView* ComboScreen() const override { return nullptr; }
    ::ComboScoreUIView* ComboUIView() const override { return nullptr; }
    void DisableCanvas() override {}
    void EnableCanvas() override {}

private:
    ::StageResultPopup* results;
    ::StageTimesUpPopup* timesUp;
};

/// A stage of the goals and limit, with its saved stars.
inline std::unique_ptr<IStageModel> MakeStage(StageData& data, StageGoalType type, std::vector<int> goals,
                                              int stageTime, int customers) {
    // The settings take their id from the data, so the two agree on which stage this is. The table
    // list is left empty, so the stage brings no table settings of its own.
    return StageModelFactory().Create(
        data, std::make_shared<StageSettings>(data.Id, StageGoalSettings(type, std::move(goals)),
                                              StageConstraintSettings(stageTime, customers), 0, 2, 0,
                                              std::vector<TableStageSettings>{}));
}

/// The screens of one session with the game's English texts: the popup is made under the test canvas at
/// its first opening; the map's popups are bound at once. The black fade is inactive.
class StageScreensTest : public ShellTesting::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The lookup finds nothing for any key, so no stored value can replace the texts the tests
        // expect.
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return std::nullopt; }));
        // Registered ahead of the two builds and the lazy view below, which all work from the
        // stage screens' templates.
        StageScreenTemplates::Register();
        results = StageScreenTemplates::BuildResultPopup(canvasObject->GetTransform());
        timesUp = StageScreenTemplates::BuildTimesUpPopup(canvasObject->GetTransform());
        mapScreens = std::make_unique<MapScreens>(results, timesUp);
        auto* fadeObject = Engine::GameObject::Create("Fade");
        // Switched off before the component is added, so the fade is never part of an active
        // object during set-up.
        fadeObject->SetActive(false);
        fade = fadeObject->AddComponent<FadeToBlackSceneTransition>();
        // Only the means of making the popup is set up here. The controller and View() share this
        // pointer, so both reach the same view.
        lazyView = StageManagerUIViewFactory::CreateLazy(canvasObject->GetTransform());
        // The controller is given the fixture's own members by reference or pointer, so each of
        // them has to stay alive until TearDown resets it.
        controller = std::make_unique<StageManagerUIController>(
            stages, lazyView, energy, *fade, restaurants.OnLockUpdate(), &doubleReward, &clutchAd);
        controller->UpdateActiveMap(*mapScreens, upgrades);
    }
    void TearDown() override {
        // The controller goes first, while the popups, the fade and the doubles it was given still
        // exist. The base fixture takes the scene down last.
        controller.reset();
        Platform::LocalizationPackage::Install(nullptr);
        ShellTest::TearDown();
    }

    /// Selects the stage as the saga map does: the popup opens.
    void Select(IStageModel& stage, bool animate = true) {
        // The list is sized so that the stage's id is also its index: id 3 makes four entries,
        // three null and the stage last. The id must not be negative, since -1 would give an empty
        // list with no last entry.
        stages.stages.assign(static_cast<std::size_t>(stage.Id()) + 1, nullptr);
        stages.stages.back() = &stage;
        stages.nextStageIndex = stage.Id();
        stages.currentStageIndex = stage.Id();
        stages.Open(animate);
    }
    // The cast is unchecked, so the lazy view has to hold a StageManagerUIView, as the one from
    // the factory does.
    StageManagerUIView& View() const { return static_cast<StageManagerUIView&>(lazyView->Value()); }
    /// Clicks the button as a tap does.
    static void Tap(Engine::Button* button) { button->Press(); }
    void StepSeconds(float seconds) {
        // The end is measured on the engine's clock, so the loop stops at the first frame that
        // reaches it and may overshoot by part of a frame. Zero or negative seconds run no frame.
        // Step() has to move that clock forward, or the loop does not end.
        const float end = Engine::Time::time() + seconds;
        while (Engine::Time::time() < end)
            Step();
    }

    // Declared ahead of the doubles that write to it, so it is built before them and destroyed
    // after them.
    Log log;
    Stages stages{log};
    StageTesting::Energy energy;
    RestaurantsDouble restaurants;
    // The source is logged as its number: a request for restaurant 1 with source value 2 reads
    // "UpgradeMenu.RequestRestaurantOpen 1 2".
    Testing::UpgradeManagerDouble upgrades{[this](int restaurantId, BottomBarRequestSource source) {
        log.push_back("UpgradeMenu.RequestRestaurantOpen " + std::to_string(restaurantId) + " " +
                      std::to_string(static_cast<int>(source)));
    }};
    DoubleReward doubleReward;
    ClutchAd clutchAd;
    StageResultPopup* results = nullptr;
    StageTimesUpPopup* timesUp = nullptr;
    std::unique_ptr<MapScreens> mapScreens;
    FadeToBlackSceneTransition* fade = nullptr;
    std::shared_ptr<StageManagerUIController::LazyView> lazyView;
    std::unique_ptr<StageManagerUIController> controller;
};

}  // namespace StageScreensTesting
