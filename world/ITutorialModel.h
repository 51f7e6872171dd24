#pragma once

#include <string>

#include "engine/core/Event.h"
#include "persistence/remote_config/records/TutorialSettings.h"

/// The configured one-shot tutorial steps: which starts at which moment, and which are done.
class ITutorialModel {
public:
    virtual ~ITutorialModel() = default;
    /// The name of the first configured step, the one played at first launch.
    virtual std::string FirstStep() const = 0;
    /// A step has started and not yet completed.
    virtual bool HasAnyTutorialStarted() const = 0;
    /// Raised with the configured step that starts now.
    virtual Engine::Event<const TutorialStepSettings&>& OnTutorialStarted() = 0;
    /// Raised on every stage exit, whether or not a step runs.
    virtual Engine::Event<>& OnTutorialEnded() = 0;
    /// Raised when the stage ended by its own limits, whether or not a step runs.
    virtual Engine::Event<>& OnTutorialInterrupted() = 0;
    /// Records the step completed and lets the player leave stages again.
    virtual void CompleteStep(const std::string& step) = 0;
    /// Lets the player leave stages again without recording the running step, which then starts again
    /// at its next trigger.
    virtual void AbandonStep() = 0;
    /// Whether the first step is completed.
    virtual bool IsFirstStageTutorialCompleted() const = 0;
    /// Whether the saved entry of the step exists and is completed.
    virtual bool IsStepCompleted(const std::string& step) const = 0;
    /// The first configured step for that stage index and moment.
    virtual bool TryGetSettings(int stageId, TutorialStepType type, TutorialStepSettings& settings) const = 0;
    /// Whether the restaurant upgrade buttons are locked: the upgrading step lies ahead.
    virtual bool ShouldLockUpgradeButtons() const = 0;
    /// Whether the restaurant progression is still hidden: the restaurant-level step lies ahead.
    virtual bool ShouldHideRestaurantProgression() const = 0;
    /// Fills the saved steps and starts the first stage when the first step is not completed.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};
