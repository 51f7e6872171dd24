/*
 * Joins an achievement's configured data to the tracker that decides when it is reached. Ids come
 * from the data and completion from the tracker; starting and stopping controls both the tracker
 * and this model's subscription to it.
 */
#pragma once

#include <memory>
#include <string>

#include "economy/achievements/IAchievementTrackerFactory.h"
#include "economy/achievements/IActiveAchievementModel.h"

/// An achievement with the tracker of its category.
class ActiveAchievementModel final : public IActiveAchievementModel {
public:
    /// The tracker factory may refuse the category (it throws).
    ActiveAchievementModel(AchievementData data, IAchievementTrackerFactory& trackers);

    Engine::Event<IActiveAchievementModel&>& OnAchievementCompleted() override { return completed; }
    int Id() const override { return data.Id(); }
    AchievementCategoryId CategoryId() const override { return data.CategoryId(); }
    const std::string& PlatformAchievementId() const override { return data.GoogleId(); }
    bool IsComplete() const override { return tracker->IsComplete(); }
    void StopTracking() override;
    void StartTracking() override;
    // Only stops the tracking; the tracker itself is freed with the model.
    void Dispose() override { StopTracking(); }

private:
    // Must stay declared before the tracker, which is created from it during construction.
    AchievementData data;
    std::unique_ptr<IAchievementTracker> tracker;
    Engine::EventToken token = 0;
    // True while the token belongs to a live subscription, so it is neither added nor removed
    // twice.
    bool tracking = false;
    Engine::Event<IActiveAchievementModel&> completed;
};
