#pragma once

#include <memory>

#include "monetization/ads/network/IAdProvider.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"

class ICoroutineRunner;
class IConnectionVerifier;
namespace Platform::Ads {
class AdNetworkSim;
}

class AdMobProviderFactory {
public:
    /// The ad network's provider over `network`: one slot set per format that has a main ad unit id, one
    /// shared retry limiter on `runner`, waiting for the connection.
    static std::unique_ptr<IAdProvider> Create(ICoroutineRunner& runner,
                                               IConnectionVerifier& connectionVerifier,
                                               IAppTrackingTransparencyModel& att,
                                               Platform::Ads::AdNetworkSim& network);
};
