/*
 * Declares a tracker that turns either customer reactions or collected payments into one progress
 * number. The goal type passed to a start or a continue selects the source, and the progress event
 * carries no value, so listeners read the number back.
 */
#pragma once

#include "floor/central/ICustomerCentralModel.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "service/trackers/IStageObjectiveTrackerModel.h"

/// Counts the groups that leave served (`ServeCustomer`) or the coins of every collected payment
/// (`CollectMoney`).
class StageObjectiveTrackerModel final : public IStageObjectiveTrackerModel {
public:
    /// Both must outlive the tracker.
    StageObjectiveTrackerModel(ICustomerCentralModel& customerCentral,
                               ICustomerManagerModel& customerManager);
    ~StageObjectiveTrackerModel() override;
    StageObjectiveTrackerModel(const StageObjectiveTrackerModel&) = delete;
    StageObjectiveTrackerModel& operator=(const StageObjectiveTrackerModel&) = delete;

    int ObjectiveProgress() const override { return objectiveProgress; }
    Engine::Event<>& OnObjectiveProgress() override { return objectiveProgressChange; }
    // Keeps the progress, so a later continue adds to it.
    void StopTracking() override { ResetTrackers(); }
    void StartTracking(StageGoalType type) override;
    // Throws an ArgumentException for a type that is neither of the two goals.
    void ContinueTracking(StageGoalType type) override;
    void Dispose() override { ResetTrackers(); }

private:
    void ResetTrackers();
    void HandleCustomerReaction(ICustomerGroupModel& group, CustomerReaction reaction);
    void HandleTableRewardCollected(int reward);

    Engine::Event<> objectiveProgressChange;
    ICustomerCentralModel& customerCentral;
    ICustomerManagerModel& customerManager;
    int objectiveProgress = 0;
    // At most one of these two flags is set at a time, because a continue clears both before it
    // sets one.
    bool trackingMoney = false;
    bool trackingCustomers = false;
};
