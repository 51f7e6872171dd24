#pragma once

#include "economy/energy/IEnergyModel.h"
#include "economy/energy/IEnergyRewardAdModel.h"
#include "monetization/ads/placements/BaseAdModel.h"

/// Refills energy for a watched ad, within the day's limit of refills; armed at every opening of the
/// energy popup, and pressable only when the opening allows a refill.
class EnergyRewardAdModel final : public BaseAdModel, public IEnergyRewardAdModel {
public:
    /// Everything given must outlive the model.
    EnergyRewardAdModel(IAdManager& adManager, IEnergyModel& energy);
    int RecoveredAmount() const override { return energy.RewardedVideoRechargeAmount(); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void GiveReward() override { energy.RestoreUsingRewardedVideo(); }
    AdSource GetAdSource() const override { return AdSource::EnergyReward; }

private:
    void HandleOpenPopup(EnergyPopupStatus status);

    IEnergyModel& energy;
};
