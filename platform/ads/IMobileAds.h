#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdNetworkTypes.h"

/// The global entry points of the mobile ad network.
class IMobileAds {
public:
    virtual ~IMobileAds() = default;
    /// Starts the network; the callback receives its status once it is ready (possibly never).
    virtual void Initialize(std::function<void(InitializationStatus)> callback) = 0;
    /// Starts the network without starting its mediation adapters.
    virtual void DisableMediationInitialization() = 0;
    /// Whether the ads' sound is off.
    virtual void SetApplicationMuted(bool muted) = 0;
    /// Applies to every later request.
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual RequestConfiguration GetRequestConfiguration() const = 0;
    /// The ads' volume, 0 to 1.
    virtual void SetApplicationVolume(float volume) = 0;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    /// Opens the network's inspector; the callback receives an error text (empty: none).
    virtual void OpenAdInspector(std::function<void(std::string)> callback) = 0;
};
