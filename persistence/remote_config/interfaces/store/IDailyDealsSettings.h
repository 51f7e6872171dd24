#pragma once

#include <vector>

#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/DailyDealsSettings.h"

/// The deals put on sale every day.
class IDailyDealsSettings {
public:
    virtual ~IDailyDealsSettings() = default;
    /// The deals, in display order.
    virtual SettingsRef<std::vector<DailyDealsEntrySettings>> Deals() const = 0;
};
