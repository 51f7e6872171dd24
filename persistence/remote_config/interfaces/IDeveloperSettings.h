#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/DeveloperSettings.h"

/// The cloud user ids for which the settings screen shows its debug-options button.
class IDeveloperSettings {
public:
    virtual ~IDeveloperSettings() = default;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// The developers' cloud user ids.
    virtual SettingsRef<std::vector<std::string>> DeveloperIds() const = 0;
};
