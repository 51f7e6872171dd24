#pragma once

#include "floor/central/ICustomerCentralModel.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "service/helpers/HelperFloorState.h"
#include "service/helpers/PlayerHelperModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/waiter/IWaiterModel.h"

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
