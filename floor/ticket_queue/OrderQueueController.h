#pragma once

#include <map>
#include <memory>
#include <vector>

#include "floor/order_views/IOrderTicketViewFactory.h"
#include "floor/ticket_queue/IOrderQueueController.h"
#include "floor/ticket_queue/IOrderQueueModel.h"
#include "floor/ticket_queue/IOrderQueueView.h"
#include "floor/ticket_queue/IOrderTicketController.h"

/// Gives every ticket a card and lays out the board: the first tickets on its places, the rest hidden on
/// the last place behind a "+ n" count.
class OrderQueueController final : public IOrderQueueController {
public:
    /// How long a card takes to slide to its new place on the board.
    static constexpr float QUEUE_REPOSITION_DURATION = 0.2f;

    /// Starts listening to the queue; all three must outlive the controller.
    OrderQueueController(IOrderQueueModel& model, IOrderQueueView& view,
                         IOrderTicketViewFactory& orderTicketViewFactory);
    ~OrderQueueController() override;
    OrderQueueController(const OrderQueueController&) = delete;
    OrderQueueController& operator=(const OrderQueueController&) = delete;

    void Initialize() override;
    /// Stops listening; the cards stay.
    void Dispose() override;

private:
    void HandleTicketAdded(IOrderTicketModel& ticket);
    void HandleTicketEnqueued(IOrderTicketModel& ticket);
    void HandleTicketAssigned(IOrderTicketModel& ticket);
    void HandleTicketRemoved(IOrderTicketModel& ticket);
    void HandleClearQueue();
    void SyncTickets();

    IOrderQueueModel& model;
    IOrderQueueView& view;
    IOrderTicketViewFactory& orderTicketViewFactory;
    /// The cards on the board, in landing order.
    std::vector<IOrderTicketController*> queueTickets;
    /// Every live ticket's card.
    std::map<IOrderTicketModel*, std::unique_ptr<IOrderTicketController>> tickets;
    bool listening = false;
};
