#pragma once

#include <string>

/// What the ad manager reports to the analytics services.
class IRemoteAdsAnalytics {
public:
    virtual ~IRemoteAdsAnalytics() = default;
    /// The lifetime count of watched ads reached one of the counts to notify.
    virtual void AdsWatched(int count) = 0;
    /// An ad of the placement `source` opened; `adNetwork` names the mediation adapter.
    virtual void AdStarted(const std::string& adNetwork, const std::string& source) = 0;
    /// An ad of the placement `source` paid out its reward.
    virtual void AdRewarded(const std::string& adNetwork, const std::string& source) = 0;
    /// An ad failed to show, with the network's description.
    virtual void AdFail(const std::string& adNetwork, const std::string& description) = 0;
};
