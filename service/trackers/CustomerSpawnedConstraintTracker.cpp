/*
 * Counts down from the allowed number of customer groups, one for each group the manager adds, and
 * raises the customers' finish before the limit's finish at zero. Restarting refills the count but
 * keeps the single subscription, so no group counts twice.
 */
#include "service/trackers/CustomerSpawnedConstraintTracker.h"

#include <algorithm>

CustomerSpawnedConstraintTracker::CustomerSpawnedConstraintTracker(ICustomerManagerModel& customerManager,
                                                                   int constraintValue)
    : customerManager(customerManager), constraintValue(constraintValue) {}

CustomerSpawnedConstraintTracker::~CustomerSpawnedConstraintTracker() {
    StopTracking();
}

void CustomerSpawnedConstraintTracker::StartTracking() {
    constraintProgress = constraintValue;
    constraintProgressChange.Invoke();
    if (!listening) {
        listening = true;
        customerManager.OnCustomerAdded().Add(this, &CustomerSpawnedConstraintTracker::HandleCustomerAdded);
    }
}

void CustomerSpawnedConstraintTracker::StopTracking() {
    if (!listening)
        return;
    listening = false;
    customerManager.OnCustomerAdded().Remove(this, &CustomerSpawnedConstraintTracker::HandleCustomerAdded);
}

void CustomerSpawnedConstraintTracker::HandleCustomerAdded(ICustomerGroupModel&) {
    constraintProgress = std::max(0, constraintProgress - 1);
    constraintProgressChange.Invoke();
    if (constraintProgress < 1) {
        customersFinished.Invoke();
        constraintFinished.Invoke();
        // Runs after the listeners, so they must not destroy the tracker; if one has already
        // stopped it, this returns at once.
        StopTracking();
    }
}
