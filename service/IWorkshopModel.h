#pragma once

#include "persistence/remote_config/records/SettingsEnums.h"

/// The kitchen: the ticket queue and the cooks.
class IWorkshopModel {
public:
    virtual ~IWorkshopModel() = default;
    /// Sets up the cooks of the map.
    virtual void Initialize(MapId mapId) = 0;
    /// Empties the kitchen for a new stage.
    virtual void NewStageSetup() = 0;
    /// The same as NewStageSetup.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};
