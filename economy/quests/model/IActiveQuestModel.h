#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/QuestManagerSettings.h"

/// One quest while its map's quest manager tracks it, as the screens see it.
class IActiveQuestModel : public IDisposable {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual int Id() const = 0;
    /// Always empty.
    virtual std::string Title() const = 0;
    /// The category's plain text filled with the goal (and the dish, for dish quests).
    virtual std::string Description() const = 0;
    virtual float CurrentProgress() const = 0;
    virtual float Goal() const = 0;
    /// The progress tracker's sprite; empty without a tracker.
    virtual std::string Icon() const = 0;
    virtual QuestCategoryId CategoryId() const = 0;
    /// The conditions are met and the tracker is complete.
    virtual bool IsRewardAvailable() const = 0;
    /// Every condition is met (true without conditions).
    virtual bool IsRequirementComplete() const = 0;
    virtual const std::vector<GenericRewardSettings>& Rewards() const = 0;
    /// When the quest's progress tracking first started; the zero instant without a tracker.
    virtual TimePoint QuestStartTimeUtc() const = 0;
    virtual Engine::Event<IActiveQuestModel&>& OnQuestCompleted() = 0;
    virtual Engine::Event<IActiveQuestModel&>& OnQuestProgress() = 0;
    /// Raised once the last condition is met.
    virtual Engine::Event<IActiveQuestModel&>& OnRequirementCompleted() = 0;
    virtual void StopTracking() = 0;
    /// Counts progress when the conditions are met, else watches the conditions.
    virtual void StartTracking() = 0;
    /// Throws InvalidOperationException while the reward is not available; otherwise does nothing (the
    /// quest manager pays).
    virtual void GrantRewards() = 0;
    /// Completes the quest's progress now, through its own tracker; nothing for a quest without one. The
    /// developers' options use it.
    virtual void ForceComplete() = 0;
};
