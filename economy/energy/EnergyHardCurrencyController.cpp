#include "economy/energy/EnergyHardCurrencyController.h"

#include "economy/energy/EnergyHardCurrencyView.h"
#include "economy/energy/IEnergyHardCurrencyModel.h"

EnergyHardCurrencyController::EnergyHardCurrencyController(IEnergyHardCurrencyModel& model,
                                                           EnergyHardCurrencyView& view)
    : model(model), view(view) {}

EnergyHardCurrencyController::~EnergyHardCurrencyController() {
    Dispose();
}

void EnergyHardCurrencyController::Initialize() {
    if (initialized)
        return;
    initialized = true;
    view.SetRewardText(model.RecoveredEnergyAmount());
    view.OnButtonClicked().Add(this, &EnergyHardCurrencyController::HandleClick);
    model.OnCostChanged().Add(this, &EnergyHardCurrencyController::HandleCost);
    model.OnInteractabilityChanged().Add(this, &EnergyHardCurrencyController::HandleInteractable);
    model.Initialize();
}

void EnergyHardCurrencyController::Dispose() {
    if (!initialized)
        return;
    initialized = false;
    view.OnButtonClicked().Remove(this, &EnergyHardCurrencyController::HandleClick);
    model.OnCostChanged().Remove(this, &EnergyHardCurrencyController::HandleCost);
    model.OnInteractabilityChanged().Remove(this, &EnergyHardCurrencyController::HandleInteractable);
    model.Dispose();
}

void EnergyHardCurrencyController::HandleClick() {
    model.Buy();
}

void EnergyHardCurrencyController::HandleCost(int cost) {
    view.SetHardCurrencyText(cost);
}

void EnergyHardCurrencyController::HandleInteractable(bool interactable) {
    view.SetButtonInteraction(interactable);
}
