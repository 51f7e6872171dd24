/*
 * Connects the objective banner with its model in both directions: the model's events become calls
 * on the view, and the view's sound moment goes back to the model. Nothing is passed on before
 * Initialize or after Dispose. One flag pairs the two, so repeating either does nothing, and a
 * disposed controller can be initialized again.
 */
#include "service/hud/StageObjectiveUIController.h"

StageObjectiveUIController::StageObjectiveUIController(IStageObjectiveUIModel& model,
                                                       StageObjectiveUIView& view)
    : model(model), view(&view) {}

StageObjectiveUIController::~StageObjectiveUIController() {
    // Removes the handlers that point at this object if the owner has not called Dispose; after an
    // explicit call it does nothing.
    Dispose();
}

void StageObjectiveUIController::Initialize() {
    if (subscribed)
        return;
    subscribed = true;
    model.OnShow().Add(this, &StageObjectiveUIController::HandleShow);
    model.OnHide().Add(this, &StageObjectiveUIController::HandleHide);
    model.OnGoalChanged().Add(this, &StageObjectiveUIController::HandleGoalChanged);
    model.OnRestrictionChanged().Add(this, &StageObjectiveUIController::HandleRestrictionChanged);
    // If the banner is already gone, the model's events are still subscribed and their handlers
    // simply find no view.
    if (StageObjectiveUIView* banner = view.Get())
        banner->OnPlayStageObjectiveSound().Add(this,
                                                &StageObjectiveUIController::HandlePlayStageObjectiveSound);
}

void StageObjectiveUIController::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    model.OnShow().Remove(this, &StageObjectiveUIController::HandleShow);
    model.OnHide().Remove(this, &StageObjectiveUIController::HandleHide);
    model.OnGoalChanged().Remove(this, &StageObjectiveUIController::HandleGoalChanged);
    model.OnRestrictionChanged().Remove(this, &StageObjectiveUIController::HandleRestrictionChanged);
    // A destroyed banner needs no removal; the model's four handlers above are removed either way.
    if (StageObjectiveUIView* banner = view.Get())
        banner->OnPlayStageObjectiveSound().Remove(
            this, &StageObjectiveUIController::HandlePlayStageObjectiveSound);
}

void StageObjectiveUIController::HandleShow() {
    if (StageObjectiveUIView* banner = view.Get())
        banner->PlayFadeInAnimation();
}

void StageObjectiveUIController::HandleHide() {
    if (StageObjectiveUIView* banner = view.Get())
        banner->PlayFadeOutAnimation();
}

void StageObjectiveUIController::HandleGoalChanged(int goal) {
    StageObjectiveUIView* banner = view.Get();
    if (banner == nullptr)
        return;
    // The event carries only the number, so the model's goal type must already be the new stage's
    // when it fires. A goal of 200 goes to the collect line for CollectMoney and to the serve line
    // for any other type.
    if (model.GoalType() == StageGoalType::CollectMoney)
        banner->SetCollectGoal(goal);
    else
        banner->SetServeGoal(goal);
}

void StageObjectiveUIController::HandleRestrictionChanged(std::string text) {
    StageObjectiveUIView* banner = view.Get();
    if (banner == nullptr)
        return;
    // The text arrives ready to show; the model is asked only which of the two limit lines it
    // belongs to.
    if (model.HasTimeRestriction())
        banner->SetTimeRestriction(text);
    else
        banner->SetServeRestriction(text);
}

void StageObjectiveUIController::HandlePlayStageObjectiveSound() {
    // The view decides when the sound is due, and the model plays it.
    model.PlayStageObjectiveSound();
}
