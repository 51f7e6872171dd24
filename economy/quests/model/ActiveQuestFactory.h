#pragma once

#include <memory>

#include "economy/quests/model/IActiveQuestFactory.h"
#include "economy/quests/model/IRequirementTrackerFactory.h"
#include "economy/quests/trackers/IQuestTrackerFactory.h"

/// Joins a quest's settings with its progress tracker and its conditions; dish quests get the variant
/// that names the dish.
class ActiveQuestFactory final : public IActiveQuestFactory {
public:
    explicit ActiveQuestFactory(IQuestTrackerFactory& trackers) : trackers(trackers) {}

    /// The conditions' factory, set once the quest manager exists.
    void SetRequirementFactory(std::unique_ptr<IRequirementTrackerFactory> factory) {
        requirements = std::move(factory);
    }
    std::unique_ptr<IActiveQuestModel> Create(const QuestMapSettings& settings) override;

private:
    IQuestTrackerFactory& trackers;
    std::unique_ptr<IRequirementTrackerFactory> requirements;
};
