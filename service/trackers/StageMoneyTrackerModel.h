#pragma once

#include "floor/central/ICustomerCentralModel.h"
#include "service/trackers/IStageMoneyTrackerModel.h"

/// Sums the payments the tables collect while it tracks; payments below 1 coin are ignored.
class StageMoneyTrackerModel final : public IStageMoneyTrackerModel {
public:
    /// The central must outlive the tracker.
    explicit StageMoneyTrackerModel(ICustomerCentralModel& customerCentral);
    ~StageMoneyTrackerModel() override;
    StageMoneyTrackerModel(const StageMoneyTrackerModel&) = delete;
    StageMoneyTrackerModel& operator=(const StageMoneyTrackerModel&) = delete;

    int Money() const override { return money; }
    bool HasMoney() const override { return money > 0; }
    Engine::Event<>& OnMoneyChange() override { return moneyChange; }
    void StartTracking() override;
    void ContinueTracking() override;
    void StopTracking() override;
    void Dispose() override { StopTracking(); }

private:
    void HandleTableRewardCollected(int value);

    Engine::Event<> moneyChange;
    ICustomerCentralModel& customerCentral;
    int money = 0;
    // One subscription at most, so a continue without a stop never counts a payment twice.
    bool tracking = false;
};
