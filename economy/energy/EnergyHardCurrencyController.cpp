/*
 * Connects the gem refill model to its button in both directions. Clicks go to the model's Buy,
 * and the price and interactable flag come back through the model's events. Initialize and Dispose
 * mirror each other, and the initialized flag makes repeated calls harmless.
 */
#include "economy/energy/EnergyHardCurrencyController.h"

#include "economy/energy/EnergyHardCurrencyView.h"
#include "economy/energy/IEnergyHardCurrencyModel.h"

EnergyHardCurrencyController::EnergyHardCurrencyController(IEnergyHardCurrencyModel& model,
                                                           EnergyHardCurrencyView& view)
    : model(model), view(&view) {}

EnergyHardCurrencyController::~EnergyHardCurrencyController() {
    Dispose();
}

void EnergyHardCurrencyController::Initialize() {
    if (initialized)
        return;
    initialized = true;
    // The view is held weakly and looked up at each use, so every access has to allow for it being
    // gone.
    if (EnergyHardCurrencyView* button = view.Get()) {
        button->SetRewardText(model.RecoveredEnergyAmount());
        button->OnButtonClicked().Add(this, &EnergyHardCurrencyController::HandleClick);
    }
    model.OnCostChanged().Add(this, &EnergyHardCurrencyController::HandleCost);
    model.OnInteractabilityChanged().Add(this, &EnergyHardCurrencyController::HandleInteractable);
    // Comes last because the model raises its first price and flag from inside Initialize;
    // handlers added afterwards would miss them.
    model.Initialize();
}

void EnergyHardCurrencyController::Dispose() {
    // Also covers the destructor running after an explicit Dispose, and a controller that was
    // never initialised, whose model is then left alone.
    if (!initialized)
        return;
    initialized = false;
    if (EnergyHardCurrencyView* button = view.Get())
        button->OnButtonClicked().Remove(this, &EnergyHardCurrencyController::HandleClick);
    model.OnCostChanged().Remove(this, &EnergyHardCurrencyController::HandleCost);
    model.OnInteractabilityChanged().Remove(this, &EnergyHardCurrencyController::HandleInteractable);
    model.Dispose();
}

void EnergyHardCurrencyController::HandleClick() {
    model.Buy();
}

void EnergyHardCurrencyController::HandleCost(int cost) {
    if (EnergyHardCurrencyView* button = view.Get())
        button->SetHardCurrencyText(cost);
}

void EnergyHardCurrencyController::HandleInteractable(bool interactable) {
    if (EnergyHardCurrencyView* button = view.Get())
        button->SetButtonInteraction(interactable);
}
