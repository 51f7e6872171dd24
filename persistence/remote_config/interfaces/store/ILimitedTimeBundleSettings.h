#pragma once

#include <vector>

#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/LimitedTimeBundleSettings.h"

/// The bundle offers.
class ILimitedTimeBundleSettings {
public:
    virtual ~ILimitedTimeBundleSettings() = default;
    /// Settings shared by all offers.
    virtual SettingsRef<BundleGeneralSettings> General() const = 0;
    /// The offers.
    virtual SettingsRef<std::vector<LimitedTimeOfferSettings>> LimitedTimeOffers() const = 0;
};
