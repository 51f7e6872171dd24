#pragma once

#include <memory>

#include "economy/quests/model/IRequirementTrackerFactory.h"

class IQuestManagerModel;

/// Makes "another quest is complete" conditions over the map's quest manager.
class RequirementTrackerFactory final : public IRequirementTrackerFactory {
public:
    explicit RequirementTrackerFactory(IQuestManagerModel& quests) : quests(quests) {}
    std::unique_ptr<IRequirementTracker> Create(const RequirementSettings& settings) override;

private:
    IQuestManagerModel& quests;
};
