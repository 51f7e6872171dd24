#pragma once

#include <string>

#include "economy/quests/trackers/BaseQuestTracker.h"

/// A tracker whose progress is the saved sum of what its events added, so it survives restarts.
class CountingQuestTracker : public BaseQuestTracker {
public:
    CountingQuestTracker(QuestTrackerData& data, const Quorvane::IDateTimeProvider& dateTime,
                         std::string icon, float goal)
        : BaseQuestTracker(data, dateTime, std::move(icon)), goal(goal) {}

    float CurrentProgress() const override { return data.Progress; }
    float Goal() const override { return goal; }

protected:
    /// Adds to the saved progress and evaluates.
    void Count(float amount) {
        data.Progress += amount;
        EvaluateProgress();
    }

private:
    float goal;
};
