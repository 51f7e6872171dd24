#pragma once

#include <memory>

#include "economy/quests/trackers/IQuestTracker.h"
#include "persistence/remote_config/records/QuestManagerSettings.h"

/// Makes the progress tracker of a quest by its category.
class IQuestTrackerFactory {
public:
    virtual ~IQuestTrackerFactory() = default;
    /// None for an unknown category or a dish beyond the map's menu.
    virtual std::unique_ptr<IQuestTracker> Create(const QuestMapSettings& settings) = 0;
};
