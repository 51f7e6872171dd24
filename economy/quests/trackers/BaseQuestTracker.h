#pragma once

#include <string>

#include "economy/quests/trackers/IQuestTracker.h"
#include "foundation/providers/IDateTimeProvider.h"
#include "persistence/records/QuestProgressData.h"

/// What every quest tracker shares: the saved record, the start and forced-completion times and the
/// order of its reports. A tracker names its progress and goal and what it listens to.
class BaseQuestTracker : public IQuestTracker {
public:
    /// `data` is the quest's saved record, kept by the map's quest progress.
    BaseQuestTracker(QuestTrackerData& data, const Quorvane::IDateTimeProvider& dateTime, std::string icon);
    BaseQuestTracker(const BaseQuestTracker&) = delete;
    BaseQuestTracker& operator=(const BaseQuestTracker&) = delete;

    bool IsComplete() const override;
    const std::string& Icon() const override { return icon; }
    Engine::Color IconBackgroundColor() const override { return Engine::Color::White(); }
    TimePoint TrackerStartTimeUtc() const override { return data.StartTimeUtc; }
    Engine::Event<>& OnQuestCompleted() override { return completed; }
    Engine::Event<>& OnQuestProgress() override { return progress; }
    void StartTracking() override;
    void StopTracking() override;
    void EvaluateProgress() override;
    void ForceComplete() override;
    void Dispose() override;

protected:
    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;

    QuestTrackerData& data;

private:
    const Quorvane::IDateTimeProvider& dateTime;
    std::string icon;
    bool listening = false;
    Engine::Event<> completed;
    Engine::Event<> progress;
};
