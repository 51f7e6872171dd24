/*
 * Reports a requirement as met when the quest manager says the required quest is complete,
 * checking once when tracking starts and again each time that quest's reward is granted, until
 * StopTracking drops the subscription.
 */
#include "economy/quests/model/MissionCompleteRequirementTracker.h"

#include <utility>

#include "economy/quests/model/IQuestManagerModel.h"

MissionCompleteRequirementTracker::MissionCompleteRequirementTracker(RequirementSettings settings,
                                                                     IQuestManagerModel& quests)
    : settings(std::move(settings)), quests(quests), requiredId(static_cast<int>(this->settings.Value())) {}

bool MissionCompleteRequirementTracker::IsComplete() const {
    return quests.IsQuestComplete(requiredId);
}

void MissionCompleteRequirementTracker::StartTracking() {
    if (!listening) {
        token = quests.OnQuestRewarded().Add([this](int id, const std::vector<GenericRewardSettings>&) {
            if (id == requiredId)
                Evaluate();
        });
        listening = true;
    }
    // Runs even when already listening, so a repeated StartTracking raises the completed event
    // again if the quest is complete.
    Evaluate();
}

void MissionCompleteRequirementTracker::StopTracking() {
    if (!listening)
        return;
    quests.OnQuestRewarded().Remove(token);
    listening = false;
}

void MissionCompleteRequirementTracker::Evaluate() {
    if (IsComplete())
        completed.Invoke();
}
