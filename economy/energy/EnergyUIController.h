#pragma once

#include <memory>

#include "economy/energy/EnergyHardCurrencyController.h"
#include "economy/energy/EnergyRewardAdController.h"
#include "economy/energy/EnergyUIPopup.h"
#include "economy/energy/EnergyUIView.h"
#include "economy/energy/IEnergyHardCurrencyModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/energy/IEnergyRewardAdModel.h"
#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"

/// The saga map's energy: the counter with its countdown, and the out-of-energy popup with its video
/// and gem refills, opened by the counter's button or by a stage that could not start.
class EnergyUIController final : public IDisposable {
public:
    /// The models must outlive the controller; the view and the popup may go with their scenes.
    EnergyUIController(IEnergyModel& model, IEnergyRewardAdModel& rewardAdModel,
                       IEnergyHardCurrencyModel& hardCurrencyModel, EnergyUIView& view,
                       EnergyUIPopup& energyPopup);
    ~EnergyUIController() override;
    EnergyUIController(const EnergyUIController&) = delete;
    EnergyUIController& operator=(const EnergyUIController&) = delete;

    /// Follows the energy model (initialising it), shows the count and initialises both refills.
    void Initialize();
    void Dispose() override;

    EnergyRewardAdController& RewardAd() const { return *rewardAd; }
    /// The gem refill; null when the popup has no gem button.
    EnergyHardCurrencyController* HardCurrency() const { return hardCurrency.get(); }

private:
    void UpdateEnergy();
    void HandleEnergyChanged(int) { UpdateEnergy(); }
    void HandleRestoreRoutine(IEnergyModel::TimeSpan timeLeft);
    void HandleOpenPopup(EnergyPopupStatus status);
    void HandleRecoveryRequest() { model.TryOpenPopup(EnergyPopupTrigger::TopBarButton); }
    void UpdateTimerCanvas();
    void ApplyRechargeCost();

    IEnergyModel& model;
    Engine::Weak<EnergyUIView> view;
    Engine::Weak<EnergyUIPopup> energyPopup;
    std::unique_ptr<EnergyRewardAdController> rewardAd;
    std::unique_ptr<EnergyHardCurrencyController> hardCurrency;
    bool subscribed = false;
    bool disposed = false;
};
