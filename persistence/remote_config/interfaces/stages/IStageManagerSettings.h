#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/StageManagerSettings.h"

/// The stage path.
class IStageManagerSettings {
public:
    virtual ~IStageManagerSettings() = default;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// The stages; a stage's index is its id.
    virtual SettingsRef<std::vector<StageSettings>> Stages() const = 0;
    /// Settings shared by all stages.
    virtual SettingsRef<GeneralSettings> General() const = 0;
};
