#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/StageManagerSettings.h"

class IStageModel;

/// The banner that shows a starting stage's goal and limit for a set time before play begins.
class IStageObjectiveUIModel : public IDisposable {
public:
    /// The shown stage's first goal.
    virtual int Goal() const = 0;
    /// Stores the goal and raises OnGoalChanged, also when unchanged.
    virtual void SetGoal(int value) = 0;
    /// The shown stage's limit as displayed.
    virtual const std::string& Restriction() const = 0;
    /// Stores the limit text and raises OnRestrictionChanged, also when unchanged.
    virtual void SetRestriction(const std::string& value) = 0;
    /// The shown stage has a time limit.
    virtual bool HasTimeRestriction() const = 0;
    /// The shown stage's goal type.
    virtual StageGoalType GoalType() const = 0;

    /// The banner is to appear.
    virtual Engine::Event<>& OnShow() = 0;
    /// The display time is over.
    virtual Engine::Event<>& OnHide() = 0;
    /// Every write of the goal, with the value.
    virtual Engine::Event<int>& OnGoalChanged() = 0;
    /// Every write of the limit text, with the text.
    virtual Engine::Event<std::string>& OnRestrictionChanged() = 0;

    /// Takes the stage's goal and limit, raises OnShow and, after the display time of scaled game time,
    /// OnHide; a new call replaces a display under way, which then never hides.
    virtual void Show(const IStageModel& stage) = 0;
    /// Plays the objective sound; the banner's view calls it as it appears.
    virtual void PlayStageObjectiveSound() = 0;
};
