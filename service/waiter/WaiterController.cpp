/*
 * Connects the waiter model to its view in one direction: after the start position is copied from
 * the view into the model, model events drive the view. The view is held weakly, so events that
 * come after its destruction do nothing. The model is a plain reference and is used again while
 * unsubscribing.
 */
#include "service/waiter/WaiterController.h"

#include "service/waiter/IWaiterModel.h"
#include "service/waiter/WaiterView.h"

WaiterController::WaiterController(IWaiterModel& model, WaiterView& view) : view(&view), model(model) {
    const Engine::Vector3 start = view.Position();
    // Both writes come before the subscriptions, so the start position is not echoed back to the
    // view.
    model.SetPosition(start);
    model.SetInitialPosition(start);
    model.OnPositionChange().Add(this, &WaiterController::HandlePositionChange);
    model.OnFoodCollected().Add(this, &WaiterController::HandleFoodCollected);
    model.OnFoodReleased().Add(this, &WaiterController::HandleFoodReleased);
    model.OnStateChange().Add(this, &WaiterController::HandleStateChange);
    model.OnStartToMove().Add(this, &WaiterController::HandleStartToMove);
    model.OnStageStarted().Add(this, &WaiterController::HandleStageStarted);
    model.OnStageWon().Add(this, &WaiterController::HandleStageWon);
    model.OnBoostChanged().Add(this, &WaiterController::HandleBoostChanged);
}

WaiterController::~WaiterController() {
    Dispose();
}

// The flag lets an explicit Dispose be followed by the destructor without touching the model a
// second time.
void WaiterController::Dispose() {
    if (!listening)
        return;
    listening = false;
    model.OnPositionChange().Remove(this, &WaiterController::HandlePositionChange);
    model.OnFoodCollected().Remove(this, &WaiterController::HandleFoodCollected);
    model.OnFoodReleased().Remove(this, &WaiterController::HandleFoodReleased);
    model.OnStateChange().Remove(this, &WaiterController::HandleStateChange);
    model.OnStartToMove().Remove(this, &WaiterController::HandleStartToMove);
    model.OnStageStarted().Remove(this, &WaiterController::HandleStageStarted);
    model.OnStageWon().Remove(this, &WaiterController::HandleStageWon);
    model.OnBoostChanged().Remove(this, &WaiterController::HandleBoostChanged);
}

void WaiterController::HandlePositionChange(Engine::Vector3 position) {
    if (WaiterView* v = view.Get())
        v->SetPosition(position);
}

void WaiterController::HandleFoodCollected(IOrderModel& dish) {
    if (WaiterView* v = view.Get())
        v->TryPlaceOrder(dish);
}

// Runs before the dish is served and erased from the model's tray, so the view can still find what
// it is carrying.
void WaiterController::HandleFoodReleased(IOrderModel& dish) {
    if (WaiterView* v = view.Get())
        v->ReleaseFood(dish);
}

void WaiterController::HandleStateChange(WaiterState state) {
    if (WaiterView* v = view.Get())
        v->SetState(state);
}

// The model writes its state before announcing a walk, so the view has received SetState by the
// time MoveTo comes.
void WaiterController::HandleStartToMove(Engine::Vector3 destination) {
    if (WaiterView* v = view.Get())
        v->MoveTo(destination);
}

void WaiterController::HandleStageStarted() {
    if (WaiterView* v = view.Get()) {
        v->SetDancing(false);
        v->LowHands();
        v->DeactivateCombo();
    }
}

void WaiterController::HandleStageWon() {
    if (WaiterView* v = view.Get())
        v->SetDancing(true);
}

// False can also come from a model reset with no rush under way, so DeactivateCombo may be called
// when nothing is active.
void WaiterController::HandleBoostChanged(bool on) {
    WaiterView* v = view.Get();
    if (v == nullptr)
        return;
    if (on)
        v->ActivateCombo();
    else
        v->DeactivateCombo();
}
