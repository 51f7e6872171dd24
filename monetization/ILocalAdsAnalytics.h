#pragma once

/// The session's own counters of watched ads.
class ILocalAdsAnalytics {
public:
    virtual ~ILocalAdsAnalytics() = default;
};
