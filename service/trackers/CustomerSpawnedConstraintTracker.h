#pragma once

#include "floor/waiting_line/ICustomerManagerModel.h"
#include "service/trackers/StageConstraintTrackerEvents.h"

/// Counts down the customer groups still allowed to enter and finishes when the last one has.
class CustomerSpawnedConstraintTracker final : public StageConstraintTrackerEvents {
public:
    /// The manager must outlive the tracker.
    CustomerSpawnedConstraintTracker(ICustomerManagerModel& customerManager, int constraintValue);
    ~CustomerSpawnedConstraintTracker() override;
    CustomerSpawnedConstraintTracker(const CustomerSpawnedConstraintTracker&) = delete;
    CustomerSpawnedConstraintTracker& operator=(const CustomerSpawnedConstraintTracker&) = delete;

    /// Groups still allowed to enter.
    int ConstraintProgress() const override { return constraintProgress; }
    /// Reports the groups allowed, without finishing even when none are.
    void StartTracking() override;
    void StopTracking() override;

private:
    void HandleCustomerAdded(ICustomerGroupModel& group);

    ICustomerManagerModel& customerManager;
    int constraintValue;
    int constraintProgress = 0;
    bool listening = false;
};
