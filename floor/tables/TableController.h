#pragma once

#include "common/audio/ISoundEffectsModel.h"
#include "floor/ViewLife.h"
#include "floor/tables/ITableModel.h"
#include "floor/tables/ITableView.h"
#include "floor/tables/ServiceFeedbackVisualDatabase.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

class IOrderTicketViewFactory;
class IOrderViewFactory;
class OrderProductVisualDatabase;

/// Drives one table's scene object from its model: the look, the menu, ticket and dish of each state,
/// the seating and delivery effects and the money stack, whose payout collects the payment.
class TableController final : public IDisposable {
public:
    /// Subscribes to the model and the view, hides the menu and applies the capacity. Without a ticket
    /// factory no ticket is laid on the table, and
    /// without a dish view factory no dish is shown.
    TableController(ITableModel& model, ITableView& view, IOrderViewFactory* orderViewFactory,
                    ISoundEffectsModel& sfx, const OrderProductVisualDatabase* productsDatabase,
                    const ServiceFeedbackVisualDatabase& serviceVisualDatabase,
                    IOrderTicketViewFactory* ticketFactory = nullptr);
    ~TableController() override;
    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;
    /// Removes every subscription the constructor made.
    void Dispose() override;

private:
    void HandleStateChange(TableState state);
    void HandleCustomerAssigned(ICustomerGroupModel& group, bool wasColorMatch);
    void HandleLevelChange();
    void HandleColorChange();
    void HandleOrderReceived(IOrderModel& order);
    void HandleOrderCollected();
    void HandleRewardCollected(int reward);
    void HandleServeSequenceCompleted(ServiceQuality quality, float multiplier);
    void HandleCustomerCooldownIncreased(float previous, float current);
    void HandleClick();
    void HandleMoneyEarned();
    void ClearTable();
    void PlaceOrderTicket();
    void PlaceEatenDish();
    /// Listening, and the table's scene object is still there.
    bool Live() const { return subscribed && viewLife.Alive(); }

    ITableModel& model;
    ITableView& view;
    ViewLife viewLife;
    IOrderViewFactory* orderViewFactory;
    ISoundEffectsModel& sfx;
    const OrderProductVisualDatabase* productsDatabase;
    const ServiceFeedbackVisualDatabase& serviceVisualDatabase;
    IOrderTicketViewFactory* ticketFactory;
    OrderProductVisualId lastReceivedOrderVisualId = OrderProductVisualId::TSteak;
    bool subscribed = false;
};
