#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/WavesBalanceSettings.h"

/// The customer waves of the game.
class IWavesBalanceSettings {
public:
    virtual ~IWavesBalanceSettings() = default;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// The wave pools of each map; every map plays with the first.
    virtual SettingsRef<std::vector<MapWaveSettings>> Maps() const = 0;
};
