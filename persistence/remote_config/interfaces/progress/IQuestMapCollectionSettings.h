#pragma once

#include <vector>

#include "persistence/remote_config/records/SettingsEnums.h"

class QuestMapSettings;

/// The quests of one map, in configured order.
class IQuestMapCollectionSettings {
public:
    virtual ~IQuestMapCollectionSettings() = default;
    /// Map id.
    virtual ::MapId MapId() const = 0;
    /// Map settings.
    virtual const std::vector<QuestMapSettings>& MapSettings() const = 0;
};
