/*
 * Holds one quest's state and answers queries from its settings or its progress tracker; without a
 * tracker, progress and goal read 0, the icon is empty and the reward is never available. Its
 * three events pass the quest itself, so one listener can serve several quests.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/quests/model/IActiveQuestModel.h"
#include "economy/quests/model/IRequirementTrackerFactory.h"
#include "economy/quests/trackers/IQuestTracker.h"

/// A tracked quest: its settings, its progress tracker (none for a dish beyond the map's menu) and one
/// tracker per condition.
class ActiveQuestModel : public IActiveQuestModel {
public:
    /// Throws InvalidOperationException for a condition of a kind the game does not track.
    ActiveQuestModel(QuestMapSettings settings, std::unique_ptr<IQuestTracker> tracker,
                     IRequirementTrackerFactory* requirements);
    // Handlers registered with the trackers capture this object's address, which a copy would not
    // share.
    ActiveQuestModel(const ActiveQuestModel&) = delete;
    ActiveQuestModel& operator=(const ActiveQuestModel&) = delete;
    ~ActiveQuestModel() override;

    int Id() const override { return settings.Id(); }
    std::string Title() const override { return {}; }
    std::string Description() const override;
    float CurrentProgress() const override { return tracker ? tracker->CurrentProgress() : 0.0f; }
    float Goal() const override { return tracker ? tracker->Goal() : 0.0f; }
    std::string Icon() const override { return tracker ? tracker->Icon() : std::string(); }
    QuestCategoryId CategoryId() const override { return settings.CategoryId(); }
    bool IsRewardAvailable() const override;
    bool IsRequirementComplete() const override;
    const std::vector<GenericRewardSettings>& Rewards() const override { return settings.Rewards(); }
    TimePoint QuestStartTimeUtc() const override;
    Engine::Event<IActiveQuestModel&>& OnQuestCompleted() override { return completed; }
    Engine::Event<IActiveQuestModel&>& OnQuestProgress() override { return progress; }
    Engine::Event<IActiveQuestModel&>& OnRequirementCompleted() override { return requirementCompleted; }
    void StopTracking() override;
    void StartTracking() override;
    void GrantRewards() override;
    // The completion event reaches this quest's listeners only while progress is being counted,
    // since that is when the handler is attached.
    void ForceComplete() override {
        if (tracker)
            tracker->ForceComplete();
    }
    void Dispose() override { StopTracking(); }

protected:
    // Null for a quest without a tracker, so subclasses must check.
    IQuestTracker* Tracker() const { return tracker.get(); }

private:
    void StartProgressTracking();
    void HandleRequirementCompleted();

    QuestMapSettings settings;
    std::unique_ptr<IQuestTracker> tracker;
    std::vector<std::unique_ptr<IRequirementTracker>> requirementTrackers;
    // Entry i is the handler on requirementTrackers[i]; empty until StartTracking finds an open
    // requirement, and again after StopTracking.
    std::vector<Engine::EventToken> requirementTokens;
    Engine::EventToken completedToken = 0;
    Engine::EventToken progressToken = 0;
    // True from the start of progress counting until StopTracking; the two tokens above are valid
    // only then.
    bool countingProgress = false;
    Engine::Event<IActiveQuestModel&> completed;
    Engine::Event<IActiveQuestModel&> progress;
    Engine::Event<IActiveQuestModel&> requirementCompleted;
};
