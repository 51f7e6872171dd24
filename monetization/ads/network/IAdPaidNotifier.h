#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "monetization/ads/network/IPaidAdDetails.h"

/// The paid-impression reports of the ads.
class IAdPaidNotifier {
public:
    virtual ~IAdPaidNotifier() = default;
    /// Raised on the ad network's thread, not the main thread.
    virtual Engine::Event<std::shared_ptr<const IPaidAdDetails>>& OnAdPaid() = 0;
};
