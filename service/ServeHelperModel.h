#pragma once

#include "floor/ICustomerCentralModel.h"
#include "floor/ICustomerManagerModel.h"
#include "service/HelperFloorState.h"
#include "service/IWaiterModel.h"
#include "service/IWorkerManagerModel.h"
#include "service/PlayerHelperModel.h"

/// The serve hint: the waiter carries dishes a waiting table takes; the hand points at that table.
class ServeHelperModel final : public PlayerHelperModel {
public:
    /// The models must outlive the helper.
    ServeHelperModel(ICustomerCentralModel& customerCentral, ICustomerManagerModel& customerManager,
                     IWorkerManagerModel& workerManager, IWaiterModel& waiter);
    ~ServeHelperModel() override;

    /// The table the hint is for, or none.
    const ITableModel* HighlightedTable() const { return WatchedTable(); }

private:
    void Subscribe() override;
    void Unsubscribe() override;
    std::optional<Engine::Vector3> FindTargetPosition() override;
    const char* MissingTarget() const override {
        return "There are no available tables to serve waiter's tray foods";
    }
    void ClearHighlight() override { Highlight(nullptr); }

    void Evaluate();
    void Highlight(ITableModel* table);
    void HandleFoodCollected(IOrderModel& order);
    void HandleFoodDelivered(IOrderModel& order);
    void HandleDumpFood();
    void HandleCustomerWaitingOrder();
    void HandleTableCustomerReaction(CustomerReaction reaction);

    ICustomerManagerModel& customerManager;
    IWaiterModel& waiter;
    HelperFloorState floor;
};
