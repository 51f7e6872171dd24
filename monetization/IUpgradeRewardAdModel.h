#pragma once

#include "economy/upgrades/IEntityUpgradeHandler.h"
#include "engine/core/Event.h"
#include "monetization/IAdModel.h"

/// The free-upgrade rewarded-ad placement of the upgrade menu's purchase popup.
class IUpgradeRewardAdModel : public IAdModel {
public:
    /// Raised after a watched ad raised the armed entity's level by one.
    virtual Engine::Event<>& OnRewardGranted() = 0;
    /// Arms the placement for one entity; `handler` must outlive the arming.
    virtual void Reset(IEntityUpgradeHandler& handler) = 0;
    /// The player asked to watch the ad.
    virtual void ShowAd() = 0;
};
