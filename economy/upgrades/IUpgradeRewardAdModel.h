#pragma once

#include "common/ads/IAdModel.h"
#include "floor/orders/IEntityUpgradeHandler.h"

/// The free-upgrade rewarded-ad placement of the upgrade menu's purchase popup.
class IUpgradeRewardAdModel : public virtual IAdModel {
public:
    using IAdModel::Reset;
    /// Arms the placement for one entity; `handler` must outlive the arming.
    virtual void Reset(IEntityUpgradeHandler& handler) = 0;
};
