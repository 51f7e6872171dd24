#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"
#include "persistence/remote_config/records/IAPManagerSettings.h"

namespace Quorvane::IAP {

/// The store's product catalogue with payouts of type T. `IIAPManagerSettings<>` (no argument) is the
/// catalogue as the store pipeline sees it, with its change notification.
template <class T = void>
class IIAPManagerSettings {
public:
    virtual ~IIAPManagerSettings() = default;
    /// The store products, in catalogue order.
    virtual SettingsRef<std::vector<IAPSettings<T>>> IAPs() const = 0;
};

/// The catalogue as the store pipeline sees it. The game's payouts are always `GenericRewardSettings`, so
/// its list is the same one the typed interface answers.
template <>
class IIAPManagerSettings<void> {
public:
    virtual ~IIAPManagerSettings() = default;
    /// Raised on the main thread after the catalogue changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// The store products, in catalogue order.
    virtual SettingsRef<std::vector<IAPSettings<GenericRewardSettings>>> IAPs() const = 0;
};

}  // namespace Quorvane::IAP
