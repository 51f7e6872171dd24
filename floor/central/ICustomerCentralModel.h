#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/orders/IOrderModel.h"
#include "floor/tables/ITableModel.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/StageManagerSettings.h"

/// The map's three tables: made once, laid out at every stage start, emptied when a stage is cleared. It
/// passes the player's selection to every table and relays the tables' taps, taken orders and payments.
class ICustomerCentralModel : public IDisposable {
public:
    /// The tables in id order.
    virtual const std::vector<ITableModel*>& Tables() const = 0;
    /// The most seats a table has.
    virtual int MaxTableLevel() const = 0;
    /// Each table as it is made, before the central listens to it.
    virtual Engine::Event<ITableModel&>& OnTableCreated() = 0;
    /// A tap on a table.
    virtual Engine::Event<ITableModel&>& OnTableInteracted() = 0;
    /// A group too large for the table was refused.
    virtual Engine::Event<ITableModel&>& OnTableSizeMismatch() = 0;
    /// A table's order was taken.
    virtual Engine::Event<>& OnTableOrderCollected() = 0;
    /// A table's payment was collected: its coins.
    virtual Engine::Event<int>& OnTableRewardCollected() = 0;

    /// Creates the map's tables, announcing each.
    virtual void Initialize() = 0;
    /// Sizes and colours table i from entry i; tables without an entry get no seats and no colour.
    virtual void UpdateTables(const std::vector<TableStageSettings>& tablesSettings) = 0;
    /// Every table answers whether the group (none: nothing selected) fits.
    virtual void SelectCustomerGroup(const ICustomerGroupModel* group) = 0;
    /// Every table answers the selection of one dish.
    virtual void SelectOrder(IOrderModel* order) = 0;
    /// Every table answers the selection of the dishes the waiter carries.
    virtual void SelectOrders(const std::vector<IOrderModel*>& orders) = 0;
    /// Every table waiting for payment collects it.
    virtual void CollectPayments() = 0;
    /// Resets every built table.
    virtual void Clear() = 0;
};
