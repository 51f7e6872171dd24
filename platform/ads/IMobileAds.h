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
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    /// Opens the network's inspector; the callback receives an error text (empty: none).
    virtual void OpenAdInspector(std::function<void(std::string)> callback) = 0;
};
