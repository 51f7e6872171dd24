#pragma once

/// The save's own count of watched ads.
class ILocalAdsAnalytics {
public:
    virtual ~ILocalAdsAnalytics() = default;
    /// Rewarded ads watched to the end over the life of the save.
    virtual int TotalAdsWatched() const = 0;
    /// Counts one more watched ad.
    virtual void OnAdWatched() = 0;
};
