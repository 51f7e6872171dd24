#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

/// The balance of the game.
class IGameBalanceSettings {
public:
    virtual ~IGameBalanceSettings() = default;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// The balance of each map.
    virtual SettingsRef<std::vector<MapSettings>> Maps() const = 0;
    /// The settings shared by every map.
    virtual SettingsRef<::GeneralBalanceSettings> GeneralBalanceSettings() const = 0;
};
