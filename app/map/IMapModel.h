#pragma once

// Stand-in for the map model until the gameplay map assembly lands: the container of one map's floor
// and service models. It holds no models yet.

#include "persistence/remote_config/records/SettingsEnums.h"

/// The models of one map, driven by the stage manager.
class IMapModel {
public:
    virtual ~IMapModel() = default;
    /// The map these models belong to.
    virtual ::MapId MapId() const = 0;
    /// Creates the map's tables, dishes and appliances.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};
