#pragma once

#include "floor/central/ICustomerCentralModel.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "service/counter/IApplianceCounterModel.h"
#include "service/helpers/HelperFloorState.h"
#include "service/helpers/PlayerHelperModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/waiter/IWaiterModel.h"

/// The dish hint: a finished dish or counter item that a waiting table wants, while the waiter has room
/// on his tray and nothing on it to serve; the hand points at the dish.
class FoodSelectHelperModel final : public PlayerHelperModel {
public:
    /// The models must outlive the helper.
    FoodSelectHelperModel(ICustomerCentralModel& customerCentral, ICustomerManagerModel& customerManager,
                          IWorkerManagerModel& workerManager, IApplianceCounterModel& applianceCounter,
                          IWaiterModel& waiter);
    ~FoodSelectHelperModel() override;

    /// The table the hint is watched for, or none.
    const ITableModel* HighlightedTable() const { return WatchedTable(); }
    /// The dish the shown hint points at, or none.
    const IOrderModel* HighlightedOrder() const { return highlightedOrder; }

private:
    struct Candidate {
        IOrderModel* order = nullptr;
        ITableModel* table = nullptr;
    };

    void Subscribe() override;
    void Unsubscribe() override;
    std::optional<Engine::Vector3> FindTargetPosition() override;
    const char* MissingTarget() const override { return "There are no available orders to highlight"; }
    void ClearHighlight() override;

    void Evaluate();
    // The finished dishes at the stoves, then the counter's items.
    std::vector<IOrderModel*> Candidates() const;
    // The first dish at the stoves, then on the counter, that a waiting table takes, with that table.
    Candidate FindCandidate() const;
    void Highlight(ITableModel* table);
    void HandleFoodCollected(IOrderModel& order);
    void HandleFoodChanged(IOrderModel& order);
    void HandleFloorChanged();
    void HandleTableStateChange(TableState state);

    ICustomerManagerModel& customerManager;
    IWorkerManagerModel& workerManager;
    IApplianceCounterModel& applianceCounter;
    IWaiterModel& waiter;
    HelperFloorState floor;
    IOrderModel* highlightedOrder = nullptr;
};
