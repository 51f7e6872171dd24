#include "app/standins/WorldStandIns.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/routines/Yielder.h"
#include "service/IStageModel.h"
#include "world/restaurants/RestaurantTransforms.h"
#include "world/restaurants/RestaurantUIController.h"
#include "world/restaurants/RestaurantUIView.h"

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

void StageManagerUIController::Dispose() {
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

RestaurantManagerUIController::RestaurantManagerUIController(IRestaurantManagerModel& model,
                                                             IRestaurantManagerView& view,
                                                             IStageManagerModel& stageManager,
                                                             Engine::Camera* camera)
    : model(model), view(view), stageManager(stageManager), camera(camera) {}

RestaurantManagerUIController::~RestaurantManagerUIController() {
    Dispose();
}

void RestaurantManagerUIController::Initialize() {
    const auto& pivots = view.RestaurantPivots();
    for (IRestaurantModel* restaurant : model.Restaurants()) {
        const int id = restaurant->RestaurantId();
        if (id < 0 || id >= static_cast<int>(pivots.size()) || pivots[static_cast<std::size_t>(id)]->UIView() == nullptr)
            continue;
        RestaurantUIView& button = *pivots[static_cast<std::size_t>(id)]->UIView();
        button.SetCamera(camera);
        restaurants.push_back(std::make_unique<::RestaurantUIController>(*restaurant, button, stageManager));
        restaurants.back()->Initialize();
    }
    if (!subscribed) {
        subscribed = true;
        model.OnLockUpdate().Add(this, &RestaurantManagerUIController::HandleLockUpdate);
    }
}

void RestaurantManagerUIController::HandleLockUpdate(bool locked) {
    if (locked)
        LockUI();
    else
        UnlockUI();
}

void RestaurantManagerUIController::EnableUIInteraction() {
    for (auto& restaurant : restaurants)
        restaurant->SetInteractable(true);
}

void RestaurantManagerUIController::DisableUIInteraction() {
    for (auto& restaurant : restaurants)
        restaurant->SetInteractable(false);
}

IRestaurantUIController& RestaurantManagerUIController::GetRestaurantUIController(int index) const {
    return *restaurants.at(static_cast<std::size_t>(index));
}

void RestaurantManagerUIController::LockUI() {
    for (auto& restaurant : restaurants)
        restaurant->SetIsLocked(true);
}

void RestaurantManagerUIController::UnlockUI() {
    for (auto& restaurant : restaurants)
        restaurant->SetIsLocked(false);
}

void RestaurantManagerUIController::Dispose() {
    for (auto& restaurant : restaurants)
        restaurant->Dispose();
    restaurants.clear();
    if (subscribed)
        model.OnLockUpdate().Remove(this, &RestaurantManagerUIController::HandleLockUpdate);
    subscribed = false;
}

namespace {

class TutorialModel final : public ITutorialModel {
public:
    TutorialModel() { StartupJournal::Record("TutorialModel"); }
    void Initialize() override { StartupJournal::Record("TutorialModel.Initialize"); }
    bool IsFirstStageTutorialCompleted() const override { return true; }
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
