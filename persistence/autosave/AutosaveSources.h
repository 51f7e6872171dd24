#pragma once

// What autosave listens to of the stage and the store. The stage manager and the store listener
// implement these with the rest of their contracts.

#include <string>

#include "engine/core/Event.h"

/// The stage lifecycle, as far as the save follows it.
class IStageFinishedSource {
public:
    virtual ~IStageFinishedSource() = default;
    /// Raised when a stage finishes, after its goal was checked and the stage cleared.
    virtual Engine::Event<>& OnStageFinished() = 0;
};

namespace Quorvane::IAP {
/// The store's confirmations, as far as the save follows them.
class IPurchaseCompleteSource {
public:
    virtual ~IPurchaseCompleteSource() = default;
    /// Raised with the product id after a store purchase has been confirmed.
    virtual Engine::Event<const std::string&>& OnPurchaseComplete() = 0;
};
}  // namespace Quorvane::IAP
