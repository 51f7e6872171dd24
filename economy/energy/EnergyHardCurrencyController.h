#pragma once

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"

#include "economy/energy/EnergyHardCurrencyView.h"
class IEnergyHardCurrencyModel;

/// Binds the gem refill to the popup's gem button: its texts, its interactable flag and its taps.
class EnergyHardCurrencyController final : public IDisposable {
public:
    /// The model must outlive the controller, the view may go with its scene first; disposing the
    /// controller disposes the model.
    EnergyHardCurrencyController(IEnergyHardCurrencyModel& model, EnergyHardCurrencyView& view);
    ~EnergyHardCurrencyController() override;
    EnergyHardCurrencyController(const EnergyHardCurrencyController&) = delete;
    EnergyHardCurrencyController& operator=(const EnergyHardCurrencyController&) = delete;

    /// Writes the reward, follows the model and initialises it, so the first price and flag show at once.
    void Initialize();
    void Dispose() override;

private:
    void HandleClick();
    void HandleCost(int cost);
    void HandleInteractable(bool interactable);

    IEnergyHardCurrencyModel& model;
    Engine::Weak<EnergyHardCurrencyView> view;
    bool initialized = false;
};
