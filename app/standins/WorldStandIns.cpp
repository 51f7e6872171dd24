/*
 * Runs a saga map that plays itself. When the stage manager opens the map, a coroutine selects the
 * highest stage on the next frame. The pre-stage popup's opening then leads to a press of its play
 * button, and the end of the result bar's fill leads to a press of the next button. The
 * constructor subscribes to the stage manager, CreateModel builds the restaurant model and the
 * stage screens' controller, and UpdateActiveMap attaches the current map and opens the saga map
 * the first time. Plain tutorial and companion models follow, with the factories that make them.
 */
#include "app/standins/WorldStandIns.h"

#include "app/map/MapManager.h"
#include "service/StageManagerUIViewFactory.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "world/restaurants/RestaurantManagerModelFactory.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/routines/Yielder.h"
#include "service/IStageModel.h"

namespace StandIns {

// With no restaurant data given, the manager falls back to its own record, so the pointer that
// CreateModel dereferences is not null.
SagaMapManager::SagaMapManager(RestaurantManagerData* restaurantManagerData, ICameraManager&,
                               IStageManagerModel& stageManager, PersistentUIView& persistentUI,
                               IStageManagerSettings&, IRestaurantManagerSettings& restaurantSettings,
                               IAnalyticsManager& analyticsManager,
                               FadeToBlackSceneTransition& fadeToBlackSceneTransition,
                               IUpgradableEntityManagerModel&, IPopupManagerModel& popupManager,
                               ISoundEffectsModel& sfx)
    : restaurantManagerData(restaurantManagerData != nullptr ? restaurantManagerData : &ownRestaurantData),
      stageManager(stageManager),
      popupManager(popupManager),
      persistentUI(persistentUI),
      restaurantSettings(restaurantSettings),
      analyticsManager(analyticsManager),
      fade(fadeToBlackSceneTransition),
      sfx(sfx) {
    stageManager.OnOpenSagaMap().Add(this, &SagaMapManager::HandleOpenSagaMap);
    stageManager.OnStageStarted().Add(this, &SagaMapManager::HandleStageStarted);
    StartupJournal::Record("SagaMapManager");
}

SagaMapManager::~SagaMapManager() {
    Dispose();
}

// The saga map may have opened before this runs; selectionPending remembers that, and the
// selection is started here once the coroutines have a host. Without a runner the models are still
// built, but no selection or next-button press is scheduled.
void SagaMapManager::CreateModel(ITutorialModel& tutorialModel, IToastModel& toastModel,
                                 ILimitedTimeBundleSettings&, ShopData*, IDateTimeProvider&,
                                 ICoroutineRunner* runner, IShopModel&) {
    StartupJournal::Record("SagaMapManager.CreateModel");
    // Made first because the stage screens' controller below takes it by reference.
    restaurantManager =
        RestaurantManagerModelFactory::Create(*restaurantManagerData, stageManager, restaurantSettings,
                                              analyticsManager, tutorialModel, toastModel, sfx);
    stageUI = StageManagerUIControllerFactory::Create(
        stageManager, StageManagerUIViewFactory::CreateLazy(persistentUI.PopupsContainer()),
        *restaurantManager);
    // After the stage screens' controller, so the popup is open when the player taps it.
    stageManager.OnOpen().Add(this, &SagaMapManager::HandleOpen);
    if (runner == nullptr)
        return;
    selection.Setup(runner);
    leaving.Setup(runner);
    if (selectionPending)
        ScheduleSelection();
}

// Can be called again for each new map: the result popup is bound anew every time, while the saga
// map is opened only on the first call.
void SagaMapManager::UpdateActiveMap(IMapManager& mapManager) {
    activeMap = &mapManager;
    StartupJournal::Record("SagaMapManager.UpdateActiveMap");
    // The old popup's handler goes before resultPopup is overwritten, as afterwards there is no
    // handle left to remove it through.
    UnbindResults();
    if (stageUI && mapManager.UIController() != nullptr) {
        stageUI->UpdateActiveMap(*mapManager.UIController());
        resultPopup = mapManager.UIController()->MapUIView().StageResultPopup();
        if (StageResultPopup* popup = resultPopup.Get())
            popup->OnGoalFillEnded().Add(this, &SagaMapManager::HandleGoalFillEnded);
    }
    if (activated)
        return;
    // The game opens on the saga map: its first opening is the stage manager's, which also applies the
    // first stages' unlimited energy.
    activated = true;
    // The session lifts the loading screen's fade itself.
    openingAtStart = true;
    // HandleOpenSagaMap reads openingAtStart, so the flag covers just the opening raised inside
    // this call; later openings fade out.
    stageManager.OpenSagaMap();
    openingAtStart = false;
}

// The popup is held weakly, so one already destroyed with its map reads as null and is skipped.
void SagaMapManager::UnbindResults() {
    if (StageResultPopup* popup = resultPopup.Get())
        popup->OnGoalFillEnded().Remove(this, &SagaMapManager::HandleGoalFillEnded);
    resultPopup = nullptr;
}

void SagaMapManager::HandleOpenSagaMap() {
    // The saga map shows under the black fade that brought the player here from a stage.
    if (!openingAtStart)
        fade.FadeOut(0.0f, nullptr);
    isOpen = true;
    openStarted.Invoke();
    openSagaMap.Invoke();
    animationsFinished.Invoke();
    popupManager.TriggerPopups();
    ScheduleSelection();
}

// Presses play as soon as the popup opens. The view is made lazily, so its existence is checked
// before Value() is read.
void SagaMapManager::HandleOpen(bool) {
    if (holdAtPopup || !stageUI || !stageUI->View().IsValueCreated())
        return;
    ButtonBehaviourUI* play = stageUI->View().Value().PlayButton();
    if (play == nullptr)
        return;
    StartupJournal::Record("SagaMapManager.TapPlay");
    play->Press();
}

StageResultPopup* SagaMapManager::ResultPopup() const {
    return resultPopup.Get();
}

bool SagaMapManager::AtResults() const {
    StageResultPopup* popup = resultPopup.Get();
    return popup != nullptr && popup->GetGameObject()->ActiveSelf();
}

// AtResults is tested first and is false for a null popup, which guards the calls on popup after
// it. The button must be active in the hierarchy, so a hidden parent also counts as not ready.
bool SagaMapManager::ResultsReady() const {
    StageResultPopup* popup = resultPopup.Get();
    return AtResults() && popup->NextButton() != nullptr &&
           popup->NextButton()->GetGameObject()->ActiveInHierarchy();
}

void SagaMapManager::HandleGoalFillEnded() {
    // Tapped on the next frame, as a player reacts to the buttons appearing.
    if (!holdAtResults && leaving.IsRunnerSet())
        leaving.Start(LeaveResultsNextFrame());
}

Engine::Routine SagaMapManager::LeaveResultsNextFrame() {
    co_yield nullptr;
    LeaveResults();
}

// Does nothing until ResultsReady holds, so an early call is dropped, not queued. That check also
// proves popup non-null for the press.
void SagaMapManager::LeaveResults() {
    StageResultPopup* popup = resultPopup.Get();
    if (!ResultsReady())
        return;
    StartupJournal::Record("SagaMapManager.TapNext");
    popup->NextButton()->Press();
}

// The pending flag is set even without a runner, which lets CreateModel pick the request up later.
void SagaMapManager::ScheduleSelection() {
    selectionPending = true;
    if (selection.IsRunnerSet())
        selection.Start(SelectNextFrame());
}

Engine::Routine SagaMapManager::SelectNextFrame() {
    co_yield nullptr;
    // Cleared before the range check, so a request that finds no valid stage is dropped until the
    // map next opens.
    selectionPending = false;
    const auto& stages = stageManager.Stages();
    const int highest = stageManager.HighestStage();
    // With 5 stages, indexes 0 to 4 pass and 5 ends the routine; an empty list ends it for any
    // value.
    if (highest < 0 || highest >= static_cast<int>(stages.size()))
        co_return;
    closeSagaMap.Invoke();
    stages[static_cast<std::size_t>(highest)]->Select();
    // Held, the player closes the popup again: the saga map stays free for what the test does.
    if (holdAtPopup)
        stageManager.Close();
}

// Runs once; the destructor calls it too, so an explicit call beforehand is fine.
void SagaMapManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // The coroutines go first, since their steps use the popup and the stage manager's stages.
    selection.Dispose();
    leaving.Dispose();
    UnbindResults();
    // HandleOpen reaches into stageUI, so it is unsubscribed before the controller is disposed.
    stageManager.OnOpen().Remove(this, &SagaMapManager::HandleOpen);
    if (stageUI)
        stageUI->Dispose();
    // Disposed after the controller, which was built on a reference to it.
    if (restaurantManager)
        restaurantManager->Dispose();
    stageManager.OnOpenSagaMap().Remove(this, &SagaMapManager::HandleOpenSagaMap);
    stageManager.OnStageStarted().Remove(this, &SagaMapManager::HandleStageStarted);
    StartupJournal::Record("SagaMapManager.Dispose");
}

namespace {

// Answers no to every query: the first-stage tutorial counts as not completed, yet neither the
// restaurant progression is hidden nor the upgrade buttons locked.
class TutorialModel final : public ITutorialModel {
public:
    TutorialModel() { StartupJournal::Record("TutorialModel"); }
    void Initialize() override { StartupJournal::Record("TutorialModel.Initialize"); }
    bool IsFirstStageTutorialCompleted() const override { return false; }
    bool ShouldHideRestaurantProgression() const override { return false; }
    bool ShouldLockUpgradeButtons() const override { return false; }
    void Dispose() override { StartupJournal::Record("TutorialModel.Dispose"); }
};

class CompanionModel final : public ICompanionModel {
public:
    CompanionModel() { StartupJournal::Record("CompanionModel"); }
    void Dispose() override { StartupJournal::Record("CompanionModel.Dispose"); }
    Engine::Event<bool>& OnDisplayChanged() override { return displayChanged; }

private:
    // Gives subscribers something to attach to; nothing in this class raises it.
    Engine::Event<bool> displayChanged;
};

}  // namespace

std::unique_ptr<ITutorialModel> TutorialModelFactory::Create(TutorialData*, ICoroutineRunner*,
                                                             ISagaMapManager&, IStageManagerModel&) {
    return std::make_unique<TutorialModel>();
}

void TutorialView::RegisterTemplate() {
    // Registers a builder instead of an object: each run of it makes a new object under the given
    // parent, carrying just the TutorialView component added here.
    Engine::Resources::RegisterPrefab("TutorialView", [](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create("TutorialView", parent);
        go->AddComponent<TutorialView>();
        return go;
    });
}

std::unique_ptr<ICompanionModel> CompanionModelFactory::Create(ISoundEffectsModel&, ICoroutineRunner*) {
    return std::make_unique<CompanionModel>();
}

}  // namespace StandIns
