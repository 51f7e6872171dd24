/*
 * Holds the event objects behind the three accessors, so a derived tracker just invokes the
 * protected members. Listeners get references into the tracker itself and must not use them after
 * it is destroyed.
 */
#pragma once

#include "service/trackers/IStageConstraintTracker.h"

/// The three events every limit tracker raises.
class StageConstraintTrackerEvents : public IStageConstraintTracker {
public:
    Engine::Event<>& OnConstraintProgress() override { return constraintProgressChange; }
    Engine::Event<>& OnConstraintFinished() override { return constraintFinished; }
    Engine::Event<>& OnCustomersFinished() override { return customersFinished; }

protected:
    Engine::Event<> constraintProgressChange;
    Engine::Event<> constraintFinished;
    Engine::Event<> customersFinished;
};
