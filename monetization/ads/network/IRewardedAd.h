#pragma once

#include <string>

#include "monetization/ads/network/AdType.h"

/// One loaded ad as the ad manager sees it.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual AdType Type() const = 0;
    /// The placement of the current show.
    virtual const std::string& Source() const = 0;
    /// Loaded longer ago than the renew time.
    virtual bool Expired() const = 0;
    /// Loaded by the network and off its cooldown.
    virtual bool Loaded() const = 0;
    virtual std::string MediationAdapterClassName() const = 0;
    /// Runs the reward callback of the show one frame later.
    virtual void ApplyReward() = 0;
};
