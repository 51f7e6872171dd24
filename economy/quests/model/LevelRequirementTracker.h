#pragma once

#include "economy/quests/model/IRequirementTracker.h"
#include "foundation/core/Exceptions.h"

/// A level condition, which the game does not support: the requirement factory refuses to make one, and
/// asking it anything fails.
class LevelRequirementTracker final : public IRequirementTracker {
public:
    RequirementId Id() const override { return RequirementId::Level; }
    bool IsComplete() const override { throw Quorvane::NotImplementedException("Level requirements"); }
    Engine::Event<>& OnRequirementCompleted() override { return completed; }
    void StartTracking() override { throw Quorvane::NotImplementedException("Level requirements"); }
    void StopTracking() override { throw Quorvane::NotImplementedException("Level requirements"); }
    void Dispose() override {}

private:
    Engine::Event<> completed;
};
