#pragma once

#include "common/ads/AbstractRewardedAdController.h"
#include "economy/energy/EnergyRewardAdView.h"
#include "economy/energy/EnergyUIPopup.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/energy/IEnergyRewardAdModel.h"

/// Binds the energy refill to its button in the energy popup: the refill's amount, the background by
/// the popup's status, and the popup closed once the refill is paid.
class EnergyRewardAdController final
    : public AbstractRewardedAdController<IEnergyRewardAdModel, EnergyRewardAdView> {
public:
    /// The models must outlive the controller; the popup and the view may go with their scene.
    EnergyRewardAdController(IEnergyRewardAdModel& model, EnergyRewardAdView* view,
                             EnergyUIPopup* energyPopup, IEnergyModel& energyModel)
        : AbstractRewardedAdController(model, view), energyPopup(energyPopup), energyModel(energyModel) {}
    ~EnergyRewardAdController() override { Dispose(); }

    void Initialize() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void HandleRewardGranted();
    void HandleOpenPopup(EnergyPopupStatus status);

    Engine::Weak<EnergyUIPopup> energyPopup;
    IEnergyModel& energyModel;
};
