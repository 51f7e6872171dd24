/*
 * Runs the shared tracker life cycle: starting stamps the record, hooks the subclass's listeners
 * and evaluates at once, so a quest already at its goal reports without waiting for an event.
 */
#include "economy/quests/trackers/BaseQuestTracker.h"

#include <utility>

BaseQuestTracker::BaseQuestTracker(QuestTrackerData& data, const Quorvane::IDateTimeProvider& dateTime,
                                   std::string icon)
    : data(data), dateTime(dateTime), icon(std::move(icon)) {}

bool BaseQuestTracker::IsComplete() const {
    // A stamped completion time wins over progress, even below the goal.
    if (data.CompleteTimeUtc > TimePoint{})
        return true;
    return CurrentProgress() >= Goal();
}

void BaseQuestTracker::StartTracking() {
    // A saved start time is kept on later starts.
    if (data.StartTimeUtc == TimePoint{})
        data.StartTimeUtc = dateTime.UtcNow();
    // A second start must not listen twice: every event would count double.
    if (!listening) {
        AddListeners();
        listening = true;
    }
    EvaluateProgress();
}

void BaseQuestTracker::StopTracking() {
    if (!listening)
        return;
    RemoveListeners();
    listening = false;
}

void BaseQuestTracker::EvaluateProgress() {
    // Completion is raised again by each evaluation while complete, so its handlers must accept
    // repeats.
    progress.Invoke();
    if (IsComplete())
        completed.Invoke();
}

void BaseQuestTracker::ForceComplete() {
    data.CompleteTimeUtc = dateTime.UtcNow();
    EvaluateProgress();
}

void BaseQuestTracker::Dispose() {
    StopTracking();
}
