#include "app/standins/WorldStandIns.h"

#include "app/map/MapManager.h"
#include "app/map/MapUIController.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/routines/Yielder.h"
#include "service/IStageModel.h"

namespace StandIns {

StageManagerUIController::StageManagerUIController(IStageManagerModel& model,
                                                   FadeToBlackSceneTransition& fade)
    : model(model), fade(fade) {
    model.OnOpen().Add(this, &StageManagerUIController::HandleOpen);
    model.OnTimesUp().Add(this, &StageManagerUIController::HandleTimesUp);
    model.OnShowResults().Add(this, &StageManagerUIController::HandleShowResults);
    model.OnStageContinued().Add(this, &StageManagerUIController::HandleStageContinued);
}

StageManagerUIController::~StageManagerUIController() {
    Dispose();
}

void StageManagerUIController::Initialize(ICoroutineRunner& runner) {
    routine.Setup(&runner);
}

void StageManagerUIController::UpdateActiveMap(MapUIController& mapUIController) {
    if (objectiveUIController)
        objectiveUIController->Dispose();
    objectiveUIController.reset();
    if (StageObjectiveUIView* banner = mapUIController.MapUIView().StageObjectiveUI()) {
        objectiveUIController = std::make_unique<StageObjectiveUIController>(model.ObjectiveUI(), *banner);
        objectiveUIController->Initialize();
    }
}

void StageManagerUIController::Dispose() {
    if (objectiveUIController)
        objectiveUIController->Dispose();
    routine.Dispose();
    life.reset();
    if (!subscribed)
        return;
    subscribed = false;
    model.OnOpen().Remove(this, &StageManagerUIController::HandleOpen);
    model.OnTimesUp().Remove(this, &StageManagerUIController::HandleTimesUp);
    model.OnShowResults().Remove(this, &StageManagerUIController::HandleShowResults);
    model.OnStageContinued().Remove(this, &StageManagerUIController::HandleStageContinued);
}

void StageManagerUIController::HandleOpen(bool) {
    if (holdAtPopup)
        return;
    StartupJournal::Record("StageManagerUIController.TryStartStage");
    model.TryStartStage();
}

void StageManagerUIController::HandleTimesUp() {
    if (routine.IsRunnerSet())
        routine.Start(ShowResultsAfterClip());
}

Engine::Routine StageManagerUIController::ShowResultsAfterClip() {
    co_yield Yielder::Wait(TIMES_UP_CLIP_LENGTH);
    model.ShowResults();
}

void StageManagerUIController::HandleShowResults() {
    atResults = true;
    // The stage is still stopping while the results show: they are left on a later frame.
    if (!holdAtResults && routine.IsRunnerSet())
        routine.Start(LeaveResultsNextFrame());
}

Engine::Routine StageManagerUIController::LeaveResultsNextFrame() {
    co_yield nullptr;
    LeaveResults();
}

void StageManagerUIController::HandleStageContinued() {
    atResults = false;
    routine.Stop();
}

void StageManagerUIController::LeaveResults() {
    if (!atResults)
        return;
    atResults = false;
    StartupJournal::Record("StageManagerUIController.FinishStage");
    model.FinishStage();
    std::weak_ptr<int> alive = life;
    fade.FadeIn([this, alive] {
        if (alive.expired())
            return;
        model.OpenSagaMap();
        fade.FadeOut(0.0f, nullptr);
    });
}

SagaMapManager::SagaMapManager(RestaurantManagerData*, ICameraManager&, IStageManagerModel& stageManager,
                               PersistentUIView&, IStageManagerSettings&, IRestaurantManagerSettings&,
                               IAnalyticsManager&, FadeToBlackSceneTransition& fadeToBlackSceneTransition,
                               IUpgradableEntityManagerModel&, IPopupManagerModel&, ISoundEffectsModel&)
    : stageManager(stageManager), stageUI(stageManager, fadeToBlackSceneTransition) {
    stageManager.OnOpenSagaMap().Add(this, &SagaMapManager::HandleOpenSagaMap);
    StartupJournal::Record("SagaMapManager");
}

SagaMapManager::~SagaMapManager() {
    Dispose();
}

void SagaMapManager::CreateModel(ITutorialModel&, IToastModel&, ILimitedTimeBundleSettings&, ShopData*,
                                 IDateTimeProvider&, ICoroutineRunner* runner, IShopModel&) {
    StartupJournal::Record("SagaMapManager.CreateModel");
    if (runner == nullptr)
        return;
    selection.Setup(runner);
    stageUI.Initialize(*runner);
    if (selectionPending)
        ScheduleSelection();
}

void SagaMapManager::UpdateActiveMap(IMapManager& mapManager) {
    activeMap = &mapManager;
    if (MapUIController* mapUI = mapManager.UIController())
        stageUI.UpdateActiveMap(*mapUI);
    StartupJournal::Record("SagaMapManager.UpdateActiveMap");
    if (activated)
        return;
    // The game opens on the saga map.
    activated = true;
    openSagaMap.Invoke();
    ScheduleSelection();
}

void SagaMapManager::HandleOpenSagaMap() {
    openSagaMap.Invoke();
    ScheduleSelection();
}

void SagaMapManager::ScheduleSelection() {
    selectionPending = true;
    if (selection.IsRunnerSet())
        selection.Start(SelectNextFrame());
}

Engine::Routine SagaMapManager::SelectNextFrame() {
    co_yield nullptr;
    selectionPending = false;
    const auto& stages = stageManager.Stages();
    const int highest = stageManager.HighestStage();
    if (highest < 0 || highest >= static_cast<int>(stages.size()))
        co_return;
    closeSagaMap.Invoke();
    stages[static_cast<std::size_t>(highest)]->Select();
}

void SagaMapManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    selection.Dispose();
    stageUI.Dispose();
    stageManager.OnOpenSagaMap().Remove(this, &SagaMapManager::HandleOpenSagaMap);
    StartupJournal::Record("SagaMapManager.Dispose");
}

namespace {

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
};

}  // namespace

std::unique_ptr<ITutorialModel> TutorialModelFactory::Create(TutorialData*, ICoroutineRunner*,
                                                             ISagaMapManager&, IStageManagerModel&) {
    return std::make_unique<TutorialModel>();
}

void TutorialView::RegisterTemplate() {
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
