#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/QuestManagerSettings.h"

/// The quests of every map.
class IQuestManagerSettings {
public:
    virtual ~IQuestManagerSettings() = default;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// The quests of each map.
    virtual SettingsRef<std::vector<QuestMapCollectionSettings>> Maps() const = 0;
};
