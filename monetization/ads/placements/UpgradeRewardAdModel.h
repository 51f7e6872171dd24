#pragma once

#include "economy/upgrades/IUpgradeRewardAdModel.h"
#include "monetization/ads/placements/BaseAdModel.h"

/// Raises the armed cook, dish or appliance by one level for a watched ad.
class UpgradeRewardAdModel final : public BaseAdModel, public IUpgradeRewardAdModel {
public:
    /// The ad manager must outlive the placement.
    explicit UpgradeRewardAdModel(IAdManager& adManager) : BaseAdModel(adManager) {}
    using BaseAdModel::Reset;
    void Reset(IEntityUpgradeHandler& handler) override {
        upgradeHandler = &handler;
        BaseAdModel::Reset();
    }

protected:
    /// Without an armed entity below its maximum level nothing is paid (logged).
    void GiveReward() override;
    AdSource GetAdSource() const override { return AdSource::UpgradeAdReward; }

private:
    IEntityUpgradeHandler* upgradeHandler = nullptr;
};
