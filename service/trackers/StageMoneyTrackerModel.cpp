/*
 * Adds up table payments between a start and a stop. Starting zeroes the sum and then goes through
 * the continue path, which keeps it; stopping drops the subscription but leaves the sum readable.
 */
#include "service/trackers/StageMoneyTrackerModel.h"

StageMoneyTrackerModel::StageMoneyTrackerModel(ICustomerCentralModel& customerCentral)
    : customerCentral(customerCentral) {}

StageMoneyTrackerModel::~StageMoneyTrackerModel() {
    StopTracking();
}

void StageMoneyTrackerModel::StartTracking() {
    // Zeroing raises no money event, so a listener that shows the sum has to read it again after a
    // start.
    money = 0;
    ContinueTracking();
}

void StageMoneyTrackerModel::ContinueTracking() {
    if (tracking)
        return;
    tracking = true;
    customerCentral.OnTableRewardCollected().Add(this, &StageMoneyTrackerModel::HandleTableRewardCollected);
}

void StageMoneyTrackerModel::StopTracking() {
    if (!tracking)
        return;
    tracking = false;
    customerCentral.OnTableRewardCollected().Remove(this,
                                                    &StageMoneyTrackerModel::HandleTableRewardCollected);
}

void StageMoneyTrackerModel::HandleTableRewardCollected(int value) {
    if (value < 1)
        return;
    money += value;
    moneyChange.Invoke();
}
