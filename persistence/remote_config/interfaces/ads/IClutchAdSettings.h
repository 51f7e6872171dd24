#pragma once

#include <vector>

#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/ClutchAdSettings.h"

/// The continue offer after a stopped stage.
class IClutchAdSettings {
public:
    virtual ~IClutchAdSettings() = default;
    /// Settings shared by every interval.
    virtual SettingsRef<ClutchAdGeneralSettings> GeneralSettings() const = 0;
    /// The offer by starting stage.
    virtual SettingsRef<std::vector<ClutchAdIntervalSettings>> DynamicSettings() const = 0;
};
