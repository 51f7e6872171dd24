#pragma once

#include <vector>

#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/DoubleRewardSettings.h"

/// The double-coins offer on the result screen.
class IDoubleRewardSettings {
public:
    virtual ~IDoubleRewardSettings() = default;
    /// Settings shared by every interval.
    virtual SettingsRef<DoubleRewardGeneralSettings> GeneralSettings() const = 0;
    /// The offer by starting stage.
    virtual SettingsRef<std::vector<DoubleRewardIntervalSettings>> DynamicSettings() const = 0;
};
