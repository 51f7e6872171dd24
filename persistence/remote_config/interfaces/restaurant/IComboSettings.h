#pragma once

#include <vector>

#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/ComboSettings.h"

/// The combo rush.
class IComboSettings {
public:
    virtual ~IComboSettings() = default;
    /// The multipliers in force during a rush.
    virtual SettingsRef<ComboGeneralSettings> GeneralSettings() const = 0;
    /// The combo rules by starting stage.
    virtual SettingsRef<std::vector<ComboIntervalSettings>> DynamicSettings() const = 0;
};
