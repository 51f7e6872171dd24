/*
 * Connects the stage manager model with the stage screens: model events arrive in the Handle
 * methods, which fill, show or hide popups, and clicks on those popups go back to the model. The
 * pre-stage popup lasts across maps and is reached through a lazy value, while the banner, result
 * and times-up screens belong to one map and are swapped by UpdateActiveMap. A listener added in
 * UpdateActiveMap is taken off in UnbindPopups, one added in the constructor or HandleOpen in
 * Dispose, so a new binding needs its removal there too.
 */
#include "service/screens/StageManagerUIController.h"

#include <string>

#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/stage/IStageModel.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "monetization/ads/placements/ClutchAdController.h"
#include "monetization/ads/placements/DoubleRewardController.h"
#include "monetization/ads/placements/IClutchAdModel.h"
#include "monetization/ads/placements/IDoubleRewardModel.h"
#include "persistence/remote_config/interfaces/progress/IEnergySettings.h"
#include "service/hud/StageObjectiveUIController.h"
#include "service/screens/IMapUIView.h"
#include "service/screens/StageResultPopup.h"
#include "service/screens/StageResultsButtons.h"
#include "service/screens/StageTimesUpPopup.h"
#include "service/stage/IStageManagerMapModel.h"

namespace {

constexpr const char* kRestrictionTerm = "Main/pre_level_restriction_0";
constexpr const char* kTimeRestrictionTerm = "Main/pre_level_restriction_1";
constexpr const char* kServeObjectiveTerm = "Main/stage_objective_action_0";
constexpr const char* kMoneyObjectiveTerm = "Main/stage_objective_action_1";

// The search resumes behind the inserted value, so a value that contains the key is not replaced
// again. Text "Serve {[GOAL]}" with value "20" gives "Serve 20"; a text without the key comes back
// unchanged. The key must not be empty, or the search would go on finding a match.
std::string ReplaceEvery(std::string text, const std::string& key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

}  // namespace

StageManagerUIController::StageManagerUIController(
    IStageManagerMapModel& model, std::shared_ptr<LazyView> uiView, const IEnergySettings& energySettings,
    FadeToBlackSceneTransition& fadeToBlackSceneTransition, Engine::Event<bool>& lockUpdate,
    IDoubleRewardModel* doubleRewardModel, IClutchAdModel* clutchAdModel)
    : model(model),
      uiView(std::move(uiView)),
      energySettings(energySettings),
      fadeToBlackSceneTransition(fadeToBlackSceneTransition),
      lockUpdate(lockUpdate),
      doubleRewardModel(doubleRewardModel),
      clutchAdModel(clutchAdModel) {
    // The parameter of the same name was moved from in the initializer list and is empty by now,
    // hence the member through `this`. The check precedes the first subscription because a
    // throwing constructor gets no destructor call, and listeners added before it would stay in
    // the events.
    if (!this->uiView)
        throw Engine::ArgumentNullException("uiView");
    model.OnOpen().Add(this, &StageManagerUIController::HandleOpen);
    model.OnClose().Add(this, &StageManagerUIController::HandleClose);
    model.OnShowResults().Add(this, &StageManagerUIController::HandleShowResults);
    model.OnTryStartStage().Add(this, &StageManagerUIController::HandleTryStartStage);
    model.OnTimesUp().Add(this, &StageManagerUIController::HandleTimesUp);
    model.OnStageContinued().Add(this, &StageManagerUIController::HandleStageContinued);
    lockUpdate.Add(this, &StageManagerUIController::HandleLockUpdate);
}

StageManagerUIController::~StageManagerUIController() {
    Dispose();
}

void StageManagerUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Expires the weak pointer held by a pending fade callback, which then leaves the model alone.
    life.reset();
    UnbindPopups();
    DisposeMapControllers();
    model.OnOpen().Remove(this, &StageManagerUIController::HandleOpen);
    model.OnClose().Remove(this, &StageManagerUIController::HandleClose);
    model.OnShowResults().Remove(this, &StageManagerUIController::HandleShowResults);
    model.OnTryStartStage().Remove(this, &StageManagerUIController::HandleTryStartStage);
    model.OnTimesUp().Remove(this, &StageManagerUIController::HandleTimesUp);
    model.OnStageContinued().Remove(this, &StageManagerUIController::HandleStageContinued);
    lockUpdate.Remove(this, &StageManagerUIController::HandleLockUpdate);
    // Value() could make a popup just to unbind it, so the lazy value is asked first.
    if (viewBound && uiView->IsValueCreated()) {
        IStageManagerUIView& view = uiView->Value();
        view.OnUpgradeClick().Remove(this, &StageManagerUIController::HandleUpgradeClick);
        view.OnPlayClick().Remove(this, &StageManagerUIController::HandlePlayClick);
        view.CloseableOnClose().Remove(this, &StageManagerUIController::HandleViewClosed);
    }
    viewBound = false;
}

void StageManagerUIController::UpdateActiveMap(IMapUIView& mapUI, IUpgradeManagerModel& upgradeManager) {
    // The old map goes first: its popup references are overwritten below, and after that its
    // listeners could no longer be removed.
    UnbindPopups();
    DisposeMapControllers();
    if (StageObjectiveUIView* banner = mapUI.StageObjectiveUI())
        objectiveUIController = std::make_unique<StageObjectiveUIController>(model.ObjectiveUI(), *banner);
    stageResultPopup = mapUI.StageResultPopup();
    stageTimesUpPopup = mapUI.StageTimesUpPopup();
    // Both ad offers are built on parts of the result popup, so without it neither gets a
    // controller; an offer whose model is null is skipped as well.
    if (stageResultPopup.Get() != nullptr) {
        if (doubleRewardModel != nullptr)
            doubleRewardController = std::make_unique<DoubleRewardController>(
                *doubleRewardModel, stageResultPopup->DoubleReward());
        if (clutchAdModel != nullptr)
            clutchAdController =
                std::make_unique<ClutchAdController>(*clutchAdModel, stageResultPopup->ClutchAd());
    }
    // Kept as a plain pointer: the manager must stay alive until another map is bound or the
    // controller is disposed.
    activeUpgradeManager = &upgradeManager;
    if (objectiveUIController)
        objectiveUIController->Initialize();
    if (doubleRewardController)
        doubleRewardController->Initialize();
    if (clutchAdController)
        clutchAdController->Initialize();
    if (stageResultPopup.Get() != nullptr) {
        stageResultPopup->OnMapClick().Add(this, &StageManagerUIController::HandleBackToSagaMap);
        stageResultPopup->OnNextClick().Add(this, &StageManagerUIController::HandleBackToSagaMap);
        stageResultPopup->OnAdvanceToNextStatus().Add(this,
                                                      &StageManagerUIController::HandleAdvanceToNextStatus);
        stageResultPopup->OnGoalFillEnded().Add(this, &StageManagerUIController::HandleGoalFillEnded);
    }
    if (stageTimesUpPopup.Get() != nullptr)
        stageTimesUpPopup->OnAnimationFinished().Add(
            this, &StageManagerUIController::HandleTimesUpAnimationFinished);
}

// The weak references read null once a popup was destroyed with its scene, and the removal is then
// skipped. Clearing both at the end lets a second call do nothing.
void StageManagerUIController::UnbindPopups() {
    if (stageResultPopup.Get() != nullptr) {
        stageResultPopup->OnMapClick().Remove(this, &StageManagerUIController::HandleBackToSagaMap);
        stageResultPopup->OnNextClick().Remove(this, &StageManagerUIController::HandleBackToSagaMap);
        stageResultPopup->OnAdvanceToNextStatus().Remove(
            this, &StageManagerUIController::HandleAdvanceToNextStatus);
        stageResultPopup->OnGoalFillEnded().Remove(this, &StageManagerUIController::HandleGoalFillEnded);
    }
    if (stageTimesUpPopup.Get() != nullptr)
        stageTimesUpPopup->OnAnimationFinished().Remove(
            this, &StageManagerUIController::HandleTimesUpAnimationFinished);
    stageResultPopup = nullptr;
    stageTimesUpPopup = nullptr;
}

// Also runs before the first map is bound, when the three pointers are still empty.
void StageManagerUIController::DisposeMapControllers() {
    if (objectiveUIController)
        objectiveUIController->Dispose();
    if (doubleRewardController)
        doubleRewardController->Dispose();
    if (clutchAdController)
        clutchAdController->Dispose();
    objectiveUIController.reset();
    doubleRewardController.reset();
    clutchAdController.reset();
}

void StageManagerUIController::HandleOpen(bool animate) {
    IStageManagerUIView& view = uiView->Value();
    // Bound at the first opening through this controller, whoever made the popup: a tutorial may reach
    // into it before the player first selects a stage.
    if (!viewBound) {
        viewBound = true;
        view.OnUpgradeClick().Add(this, &StageManagerUIController::HandleUpgradeClick);
        view.OnPlayClick().Add(this, &StageManagerUIController::HandlePlayClick);
        view.CloseableOnClose().Add(this, &StageManagerUIController::HandleViewClosed);
    }
    view.SetActive(true);
    view.Open(animate);
    IStageModel* next = model.NextStage();
    if (next == nullptr)
        return;
    // A stage with a time constraint takes the term ending in 1, another stage the one ending in
    // 0. The objective term is chosen the same way by goal type.
    stageRestriction.emplace(next->HasTimeConstraint() ? kTimeRestrictionTerm : kRestrictionTerm);
    stageObjective.emplace(next->GoalType() == StageGoalType::CollectMoney ? kMoneyObjectiveTerm
                                                                           : kServeObjectiveTerm);
    view.SetPlayButtonCost(energySettings.StagePlayCost());
    // The title shows the id plus one: id 4 reads as stage 5.
    view.SetStageTitleId(next->Id() + 1);
    view.SetStageObjectiveText(
        ReplaceEvery(stageObjective->Value(), "{[GOAL]}", std::to_string(next->MainGoal())));
    view.SetStageRestrictionText(
        ReplaceEvery(stageRestriction->Value(), "{[RT]}", next->GetConstraintFormatedValue()));
    SyncUpgradeButton();
    // One star stands for one goal: a stage with three goals and two stars earned shows three
    // stars, two of them full.
    view.SetViewForLevelStart(next->Stars(), static_cast<int>(next->Goals().size()));
}

// Refreshes lock and highlight of the pre-stage popup's button, both at its opening and when the
// results show. It returns while the popup does not exist, so showing results does not create one.
void StageManagerUIController::SyncUpgradeButton() {
    if (!uiView->IsValueCreated())
        return;
    IStageManagerUIView& view = uiView->Value();
    view.SetUpgradeButtonLock(updateButtonLocked);
    const int restaurant = model.GetRestaurantFromStage(model.NextStageIndex());
    // The lock wins: a locked button is not highlighted and the upgrade manager is not asked.
    // Before the first map is bound there is no manager and so no highlight.
    const bool highlight = !updateButtonLocked && activeUpgradeManager != nullptr &&
                           activeUpgradeManager->HasUpgradeAvailable(model.RestaurantIdToMapId(restaurant));
    view.SetUpgradeButton(highlight);
}

// The IsOpen test keeps a popup that is already closed from being closed again, since its close
// event runs through HandleViewClosed to the model, whose own close event ends up here.
void StageManagerUIController::HandleClose() {
    if (uiView->IsValueCreated() && uiView->Value().IsOpen())
        uiView->Value().Close();
}

void StageManagerUIController::HandleViewClosed(ICloseable*) {
    model.Close();
}

void StageManagerUIController::HandlePlayClick() {
    model.TryStartStage();
}

void StageManagerUIController::HandleUpgradeClick() {
    HandleClose();
    if (activeUpgradeManager != nullptr)
        activeUpgradeManager->RequestRestaurantOpen(model.GetRestaurantFromStage(model.NextStageIndex()),
                                                    BottomBarRequestSource::PreLevelPopup);
}

// Only stores the flag; the button takes it on at the next SyncUpgradeButton.
void StageManagerUIController::HandleLockUpdate(bool shouldLock) {
    updateButtonLocked = shouldLock;
}

// A start refused for lack of energy leaves the result popup on screen; other outcomes hide it.
void StageManagerUIController::HandleTryStartStage(StageStartType type) {
    if (type != StageStartType::FailNotEnoughEnergy && stageResultPopup.Get() != nullptr)
        stageResultPopup->Hide();
}

void StageManagerUIController::HandleTimesUp() {
    if (stageTimesUpPopup.Get() != nullptr)
        stageTimesUpPopup->Show();
}

// The results are asked for first and the times-up popup hides after, so the screen is not left
// bare between the two.
void StageManagerUIController::HandleTimesUpAnimationFinished() {
    // The popup may be rebound while the results open.
    StageTimesUpPopup* popup = stageTimesUpPopup.Get();
    model.ShowResults();
    if (popup != nullptr)
        popup->Hide();
}

void StageManagerUIController::HandleShowResults() {
    if (stageResultPopup.Get() == nullptr)
        return;
    IStageModel* current = model.CurrentStage();
    // Type, progress and goals go in before Show, because the fill that follows the fade-in reads
    // them.
    stageResultPopup->SetGoalType(model.CurrentStageGoalType());
    stageResultPopup->SetFinalGoal(model.GoalProgress());
    if (current != nullptr)
        stageResultPopup->SetGoals(current->Goals());
    stageResultPopup->Show();
    SyncUpgradeButton();
}

void StageManagerUIController::HandleStageContinued() {
    if (stageResultPopup.Get() != nullptr)
        stageResultPopup->Hide();
}

void StageManagerUIController::HandleAdvanceToNextStatus() {
    model.ForceTransitionToFinishSong();
}

// The bar has come to rest, so the buttons may appear: ShowBlue beside a visible ad offer,
// ShowGreen otherwise. An offer without a model counts as not visible.
void StageManagerUIController::HandleGoalFillEnded() {
    if (stageResultPopup.Get() == nullptr || stageResultPopup->ResultButtons() == nullptr)
        return;
    const bool offerVisible = (clutchAdModel != nullptr && clutchAdModel->IsVisible()) ||
                              (doubleRewardModel != nullptr && doubleRewardModel->IsVisible());
    if (offerVisible)
        stageResultPopup->ResultButtons()->ShowBlue();
    else
        stageResultPopup->ResultButtons()->ShowGreen();
}

// Serves both the map and the next button. The stage is finished at once, but the saga map opens
// in the fade's callback. The weak copy of `life` tells that callback whether Dispose ran
// meanwhile, which the captured `this` cannot.
void StageManagerUIController::HandleBackToSagaMap() {
    model.FinishStage();
    std::weak_ptr<int> alive = life;
    fadeToBlackSceneTransition.FadeIn([this, alive] {
        if (alive.expired())
            return;
        model.OpenSagaMap();
    });
}
