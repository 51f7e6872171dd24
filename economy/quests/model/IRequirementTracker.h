#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/QuestManagerSettings.h"

/// One condition a quest waits for before it counts.
class IRequirementTracker : public IDisposable {
public:
    virtual RequirementId Id() const = 0;
    virtual bool IsComplete() const = 0;
    /// Raised by each check that finds the condition met.
    virtual Engine::Event<>& OnRequirementCompleted() = 0;
    /// Listens and checks at once.
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
};
