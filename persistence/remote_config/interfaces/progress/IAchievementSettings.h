#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/AchievementSettings.h"

/// The platform achievements.
class IAchievementSettings {
public:
    virtual ~IAchievementSettings() = default;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// The achievements, in configured order.
    virtual SettingsRef<std::vector<AchievementData>> Achievements() const = 0;
};
