/*
 * Turns a stage's settings into one running tracker and re-raises that tracker's events as its
 * own, so listeners stay subscribed while trackers come and go. Loading only stores the limit;
 * starting or continuing stops the old tracker and has the factory make a new one. A listener may
 * do this in the middle of an event, so a replaced tracker is parked until no event is being
 * passed on.
 */
#include "service/trackers/StageConstraintManagerModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/core/Exceptions.h"

namespace {

std::string ConstraintTypeName(StageConstraintType type) {
    switch (type) {
        case StageConstraintType::None:
            return "None";
        case StageConstraintType::CustomersSpawned:
            return "CustomersSpawned";
        case StageConstraintType::TimeDuration:
            return "TimeDuration";
    }
    return std::to_string(static_cast<int>(type));
}

StageConstraintType GetConstraintType(const IStageConstraintSettings& settings) {
    // The time wins when both are set: 90 seconds with 12 groups is a time limit.
    return settings.StageTime() != 0 ? StageConstraintType::TimeDuration
                                     : StageConstraintType::CustomersSpawned;
}

}  // namespace

StageConstraintManagerModel::StageConstraintManagerModel(
    std::unique_ptr<IStageConstraintTrackerFactory> constraintTrackerFactory)
    : constraintTrackerFactory(std::move(constraintTrackerFactory)) {}

StageConstraintManagerModel::~StageConstraintManagerModel() {
    Dispose();
}

int StageConstraintManagerModel::ContinuedCustomerCount(int customersSpawned, float spawnPercent) {
    const double share = static_cast<double>(customersSpawned) * static_cast<double>(spawnPercent);
    // A float share such as 0.3 is a shade above its decimal value; that shade must not add a group.
    constexpr double kRoundingSlack = 1e-4;
    // 10 groups at 0.3f give about 3.0000001, which a plain ceiling would raise to 4; less the
    // slack it gives 3. A true fraction still rounds up: 7 at 0.5 is 3.5 and gives 4.
    return std::max(0, static_cast<int>(std::ceil(share - kRoundingSlack)));
}

int StageConstraintManagerModel::ConstraintProgress() const {
    return activeTracker ? activeTracker->ConstraintProgress() : 0;
}

void StageConstraintManagerModel::LoadStage(const IStageConstraintSettings& settings) {
    constraintType = GetConstraintType(settings);
    clientAmount = settings.ClientAmount();
    stageTime = settings.StageTime();
}

void StageConstraintManagerModel::StartTracking() {
    StopTracking();
    StartNewTracker();
}

void StageConstraintManagerModel::ContinueStage(int customersToSpawn, StageConstraintType constrain) {
    constraintType = constrain;
    clientAmount = customersToSpawn;
    StopTracking();
    StartNewTracker();
}

void StageConstraintManagerModel::StopTracking() {
    if (!activeTracker)
        return;
    // Unhooked first, so nothing the tracker raises while stopping is passed on.
    RemoveTrackerListeners();
    activeTracker->StopTracking();
    droppedTrackers.push_back(std::move(activeTracker));
    if (forwarding == 0)
        droppedTrackers.clear();
}

void StageConstraintManagerModel::Dispose() {
    StopTracking();
}

void StageConstraintManagerModel::StartNewTracker() {
    if (forwarding == 0)
        droppedTrackers.clear();
    activeTracker = constraintTrackerFactory->Create(constraintType, clientAmount, stageTime);
    if (!activeTracker)
        throw Quorvane::ArgumentException("Invalid stage constraint id. Constraint: " +
                                          ConstraintTypeName(constraintType));
    // Listeners go on before the start, because a tracker can report its first progress from
    // within StartTracking.
    AddTrackerListeners();
    activeTracker->StartTracking();
}

void StageConstraintManagerModel::AddTrackerListeners() {
    activeTracker->OnConstraintProgress().Add(this, &StageConstraintManagerModel::HandleConstraintProgress);
    activeTracker->OnConstraintFinished().Add(this, &StageConstraintManagerModel::HandleConstraintFinished);
    activeTracker->OnCustomersFinished().Add(this, &StageConstraintManagerModel::HandleCustomersFinished);
}

void StageConstraintManagerModel::RemoveTrackerListeners() {
    activeTracker->OnConstraintProgress().Remove(this,
                                                 &StageConstraintManagerModel::HandleConstraintProgress);
    activeTracker->OnConstraintFinished().Remove(this,
                                                 &StageConstraintManagerModel::HandleConstraintFinished);
    activeTracker->OnCustomersFinished().Remove(this, &StageConstraintManagerModel::HandleCustomersFinished);
}

void StageConstraintManagerModel::HandleConstraintProgress() {
    Forward(constraintProgress);
}

void StageConstraintManagerModel::HandleConstraintFinished() {
    Forward(constraintFinished);
}

void StageConstraintManagerModel::HandleCustomersFinished() {
    Forward(customersFinished);
}

void StageConstraintManagerModel::Forward(Engine::Event<>& event) {
    // A count and not a flag, because calls nest: a listener to the finish may continue the stage,
    // and the new tracker's first progress passes through here before the outer call returns.
    ++forwarding;
    try {
        event.Invoke();
    } catch (...) {
        // Without this a throwing listener would leave the count above 0, and dropped trackers
        // would pile up until the manager is destroyed.
        --forwarding;
        throw;
    }
    --forwarding;
}
