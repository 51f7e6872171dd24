#pragma once

#include <vector>

#include "economy/quests/model/IRequirementTracker.h"
#include "engine/core/Event.h"

class IQuestManagerModel;

/// Waits until another quest of the map is complete; checked at the start and at each claim of that
/// quest.
class MissionCompleteRequirementTracker final : public IRequirementTracker {
public:
    MissionCompleteRequirementTracker(RequirementSettings settings, IQuestManagerModel& quests);

    RequirementId Id() const override { return RequirementId::MissionCompleted; }
    bool IsComplete() const override;
    Engine::Event<>& OnRequirementCompleted() override { return completed; }
    void StartTracking() override;
    void StopTracking() override;
    void Dispose() override { StopTracking(); }

    /// The quest that must be complete.
    int RequiredQuestId() const { return requiredId; }

private:
    void Evaluate();

    RequirementSettings settings;
    IQuestManagerModel& quests;
    int requiredId;
    Engine::EventToken token = 0;
    bool listening = false;
    Engine::Event<> completed;
};
