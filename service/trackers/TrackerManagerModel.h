#pragma once

#include <memory>

#include "floor/central/ICustomerCentralModel.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "service/trackers/IStageConstraintTrackerFactory.h"
#include "service/trackers/ITrackerManagerModel.h"

/// The money, objective and limit trackers of one map; the stage manager starts, stops and reads them.
class TrackerManagerModel final : public ITrackerManagerModel {
public:
    /// The central and the manager must outlive the trackers.
    TrackerManagerModel(ICustomerCentralModel& customerCentral, ICustomerManagerModel& customerManager,
                        std::unique_ptr<IStageConstraintTrackerFactory> constraintFactory);
    ~TrackerManagerModel() override;
    TrackerManagerModel(const TrackerManagerModel&) = delete;
    TrackerManagerModel& operator=(const TrackerManagerModel&) = delete;

    IStageMoneyTrackerModel& MoneyTracker() const override { return *stageMoneyTracker; }
    IStageObjectiveTrackerModel& ObjectiveTracker() const override { return *stageObjectiveTracker; }
    IStageConstraintManagerModel& ConstraintManager() const override { return *stageConstraintManager; }
    void Dispose() override;

private:
    std::unique_ptr<IStageMoneyTrackerModel> stageMoneyTracker;
    std::unique_ptr<IStageObjectiveTrackerModel> stageObjectiveTracker;
    std::unique_ptr<IStageConstraintManagerModel> stageConstraintManager;
};
