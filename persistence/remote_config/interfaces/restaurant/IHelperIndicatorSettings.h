#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/HelperIndicatorSettings.h"

/// The idle hints by stage range.
class IHelperIndicatorSettings {
public:
    virtual ~IHelperIndicatorSettings() = default;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// The stage ranges; the first matching one applies.
    virtual SettingsRef<std::vector<HelperIndicatorIntervalSettings>> Intervals() const = 0;
};
