/*
 * Connects a stove's model to its view for as long as it listens. The constructor subscribes one
 * handler to each of five model events, and Dispose, also run by the destructor, removes the same
 * five.
 */
#include "service/kitchen/WorkstationController.h"

WorkstationController::WorkstationController(IWorkstationModel& model, IWorkstationView& view)
    : model(model), view(view) {
    model.OnUpdateLevel().Add(this, &WorkstationController::HandleUpdateLevel);
    model.OnStartCooking().Add(this, &WorkstationController::HandleStartCooking);
    model.OnStopCooking().Add(this, &WorkstationController::HandleStopCooking);
    model.OnBoostingChanged().Add(this, &WorkstationController::HandleBoostingChanged);
    model.OnCookingComplete().Add(this, &WorkstationController::HandleCookingComplete);
    listening = true;
    // Sets the cold starting look directly, since subscribing alone changes nothing in the view.
    view.StopFireAnimation();
}

WorkstationController::~WorkstationController() {
    Dispose();
}

void WorkstationController::Dispose() {
    // Makes repeated disposal harmless. A handler added in the constructor needs its matching
    // removal below.
    if (!listening)
        return;
    listening = false;
    model.OnUpdateLevel().Remove(this, &WorkstationController::HandleUpdateLevel);
    model.OnStartCooking().Remove(this, &WorkstationController::HandleStartCooking);
    model.OnStopCooking().Remove(this, &WorkstationController::HandleStopCooking);
    model.OnBoostingChanged().Remove(this, &WorkstationController::HandleBoostingChanged);
    model.OnCookingComplete().Remove(this, &WorkstationController::HandleCookingComplete);
}
