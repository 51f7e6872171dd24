/*
 * Measures progress towards one stage goal by subscribing to the one event source that fits the
 * goal type. Starting resets the count and continuing keeps it, but both first drop any earlier
 * subscription, so a single source feeds the shared counter at a time. Stopping leaves the counter
 * as it is.
 */
#include "service/trackers/StageObjectiveTrackerModel.h"

#include <string>

#include "foundation/core/Exceptions.h"

namespace {

std::string GoalTypeName(StageGoalType type) {
    switch (type) {
        case StageGoalType::ServeCustomer:
            return "ServeCustomer";
        case StageGoalType::CollectMoney:
            return "CollectMoney";
    }
    // Reached for a value outside the named goals, which then appears in the text as its number,
    // such as "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace

StageObjectiveTrackerModel::StageObjectiveTrackerModel(ICustomerCentralModel& customerCentral,
                                                       ICustomerManagerModel& customerManager)
    : customerCentral(customerCentral), customerManager(customerManager) {}

StageObjectiveTrackerModel::~StageObjectiveTrackerModel() {
    ResetTrackers();
}

void StageObjectiveTrackerModel::StartTracking(StageGoalType type) {
    // The reset is announced before the type is checked, so an unknown type throws with the
    // progress already at 0 and its listeners already told.
    objectiveProgress = 0;
    objectiveProgressChange.Invoke();
    ContinueTracking(type);
}

void StageObjectiveTrackerModel::ContinueTracking(StageGoalType type) {
    // Dropping the old subscription first lets the goal type change midway and keeps a repeated
    // continue from counting an event twice. It also means that an unknown type leaves nothing
    // tracked when the throw below is reached.
    ResetTrackers();
    switch (type) {
        case StageGoalType::CollectMoney:
            trackingMoney = true;
            customerCentral.OnTableRewardCollected().Add(
                this, &StageObjectiveTrackerModel::HandleTableRewardCollected);
            return;
        case StageGoalType::ServeCustomer:
            trackingCustomers = true;
            customerManager.OnCustomerReaction().Add(this,
                                                     &StageObjectiveTrackerModel::HandleCustomerReaction);
            return;
    }
    throw Quorvane::ArgumentException("Invalid stage objective id. Objective: " + GoalTypeName(type));
}

void StageObjectiveTrackerModel::ResetTrackers() {
    // The two flags record which source holds a subscription, so a reset with nothing tracked does
    // nothing and can be repeated, as happens when the destructor follows Dispose.
    if (trackingMoney) {
        trackingMoney = false;
        customerCentral.OnTableRewardCollected().Remove(
            this, &StageObjectiveTrackerModel::HandleTableRewardCollected);
    }
    if (trackingCustomers) {
        trackingCustomers = false;
        customerManager.OnCustomerReaction().Remove(this,
                                                    &StageObjectiveTrackerModel::HandleCustomerReaction);
    }
}

void StageObjectiveTrackerModel::HandleCustomerReaction(ICustomerGroupModel&, CustomerReaction reaction) {
    // A group adds 1 for a positive reaction and nothing for other reactions.
    if (reaction != CustomerReaction::Positive)
        return;
    ++objectiveProgress;
    objectiveProgressChange.Invoke();
}

void StageObjectiveTrackerModel::HandleTableRewardCollected(int reward) {
    // Every payment counts as it comes, also one of 0 or less.
    objectiveProgress += reward;
    objectiveProgressChange.Invoke();
}
