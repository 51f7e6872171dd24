#pragma once

#include "economy/achievements/IAchievementTracker.h"

namespace Kettlerun::Achievements::Trackers {

/// What every achievement tracker shares; a category's tracker says when it is complete and what it
/// listens to. None exists yet.
class BaseAchievementTracker : public IAchievementTracker {
public:
    Engine::Event<>& OnAchievementCompleted() override { return completed; }
    void StartTracking() override {
        AddListeners();
        EvaluateProgress();
    }
    void StopTracking() override { RemoveListeners(); }
    void EvaluateProgress() override {
        if (IsComplete())
            completed.Invoke();
    }
    void Dispose() override { RemoveListeners(); }

protected:
    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;

private:
    Engine::Event<> completed;
};

}  // namespace Kettlerun::Achievements::Trackers
