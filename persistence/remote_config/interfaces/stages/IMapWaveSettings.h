#pragma once

#include <vector>

#include "persistence/remote_config/records/SettingsEnums.h"

class WavePoolEntrySettings;

/// The wave pools of one map.
class IMapWaveSettings {
public:
    virtual ~IMapWaveSettings() = default;
    /// Map id.
    virtual ::MapId MapId() const = 0;
    /// Pools.
    virtual const std::vector<WavePoolEntrySettings>& Pools() const = 0;
};
