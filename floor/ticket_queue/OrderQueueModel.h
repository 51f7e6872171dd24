#pragma once

#include <memory>
#include <vector>

#include "floor/ticket_queue/IOrderQueueModel.h"
#include "floor/ticket_queue/IOrderTicketModelFactory.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"

/// Owns the tickets: in flight to the board, waiting on it in landing order, in flight to a stove.
class OrderQueueModel final : public IOrderQueueModel {
public:
    OrderQueueModel(IOrderTicketModelFactory& ticketModelFactory, IGameSpeedSettings& gameSpeedSettings);
    ~OrderQueueModel() override;
    OrderQueueModel(const OrderQueueModel&) = delete;
    OrderQueueModel& operator=(const OrderQueueModel&) = delete;

    Engine::Event<IOrderTicketModel&>& OnOrderTicketAdded() override { return ticketAdded; }
    Engine::Event<IOrderTicketModel&>& OnOrderTicketEnqueued() override { return ticketEnqueued; }
    Engine::Event<IOrderTicketModel&>& OnOrderTicketRemoved() override { return ticketRemoved; }
    Engine::Event<IOrderTicketModel&>& OnOrderTicketAssigned() override { return ticketAssigned; }
    Engine::Event<IOrderModel&>& OnOrderEnqueued() override { return orderEnqueued; }
    Engine::Event<>& OnClearQueue() override { return clearQueue; }
    void AddOrderTicket(ITableModel& origin, IOrderModel& orderModel) override;
    IOrderTicketModel& CollectNextOrderTicket() override;
    void NewStageSetup() override;
    void SetupOrderQueueRotation(Engine::Quaternion rotation) override { orderQueueRotation = rotation; }
    void SetupSlots(const std::vector<const IOrderTicketPivot*>& slots) override { queueSlots = slots; }
    /// Disposes every ticket without events.
    void Dispose() override;

    /// Tickets on the board, front first.
    std::vector<IOrderTicketModel*> QueueTickets() const;
    /// Tickets in flight to the board or to a stove, in launch order.
    std::vector<IOrderTicketModel*> MovingTickets() const;
    /// Tickets launched towards the board and not landed yet.
    int IncomingTicketsCount() const { return incomingTicketsCount; }

    /// Seconds a ticket flies from the board to a stove.
    static constexpr float MOVE_TO_WORKSTATION_DURATION = 0.5f;

private:
    using Ticket = std::unique_ptr<IOrderTicketModel>;

    void HandleTicketEnqueued(IOrderTicketModel& ticket);
    void HandleTicketAssigned(IOrderTicketModel& ticket);
    void Listen(IOrderTicketModel& ticket);
    void StopListening(IOrderTicketModel& ticket);
    static Ticket Take(std::vector<Ticket>& list, const IOrderTicketModel& ticket);
    // A ticket that reached its stove is still inside its own arrival event, which the cook hears after
    // the queue; it is destroyed at the next change of the queue instead.
    void Retire(Ticket ticket);
    void ReleaseRetired() { retiredTickets.clear(); }

    Engine::Event<IOrderTicketModel&> ticketAdded;
    Engine::Event<IOrderTicketModel&> ticketEnqueued;
    Engine::Event<IOrderTicketModel&> ticketRemoved;
    Engine::Event<IOrderTicketModel&> ticketAssigned;
    Engine::Event<IOrderModel&> orderEnqueued;
    Engine::Event<> clearQueue;
    IGameSpeedSettings& gameSpeedSettings;
    IOrderTicketModelFactory& ticketModelFactory;
    std::vector<Ticket> queueTickets;
    std::vector<Ticket> movingTickets;
    std::vector<Ticket> retiredTickets;
    std::vector<const IOrderTicketPivot*> queueSlots;
    Engine::Quaternion orderQueueRotation = Engine::Quaternion::Identity();
    int incomingTicketsCount = 0;
};

/// Builds the kitchen's ticket queue.
struct OrderQueueModelFactory {
    static std::unique_ptr<IOrderQueueModel> Create(IOrderTicketModelFactory& ticketModelFactory,
                                                    IGameSpeedSettings& gameSpeedSettings);
};
