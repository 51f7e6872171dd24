#pragma once

#include <vector>

class GroupSpawnEntrySettings;

/// One wave: its groups in spawn order.
class IWaveEntrySettings {
public:
    virtual ~IWaveEntrySettings() = default;
    /// Labels the wave; not read by the game.
    virtual int WaveId() const = 0;
    /// Groups.
    virtual const std::vector<GroupSpawnEntrySettings>& Groups() const = 0;
};
