/*
 * Passes each ticket between owning lists: in flight, waiting on the board, and retired after
 * reaching a stove. AddOrderTicket launches a ticket, its landing puts it on the board,
 * CollectNextOrderTicket moves the front one back to the flight list, and its arrival at a stove
 * retires it. Each list change comes before the event that reports it, so listeners find the lists
 * already changed. Collecting starts no flight itself; it returns the ticket for the caller to
 * send on.
 */
#include "floor/ticket_queue/OrderQueueModel.h"

#include <algorithm>

#include "floor/tables/ITableModel.h"
#include "foundation/core/Exceptions.h"

OrderQueueModel::OrderQueueModel(IOrderTicketModelFactory& ticketModelFactory,
                                 IGameSpeedSettings& gameSpeedSettings)
    : gameSpeedSettings(gameSpeedSettings), ticketModelFactory(ticketModelFactory) {}

OrderQueueModel::~OrderQueueModel() {
    Dispose();
}

void OrderQueueModel::AddOrderTicket(ITableModel& origin, IOrderModel& orderModel) {
    if (queueSlots.empty())
        throw Quorvane::InvalidOperationException("The order queue has no ticket places.");
    // Destroys tickets that reached a stove earlier, so a reference to one must not be used after
    // this call or NewStageSetup.
    ReleaseRetired();
    movingTickets.push_back(ticketModelFactory.Create(orderModel));
    IOrderTicketModel& ticket = *movingTickets.back();
    Listen(ticket);
    ticketAdded.Invoke(ticket);
    // Tickets still flying in count as landed, so two launched close together aim at different
    // places while there is room. With four places, one waiting and one incoming give index 2;
    // three waiting and two incoming give 5, cut to 3, the last place.
    const size_t place =
        std::min(queueTickets.size() + static_cast<size_t>(incomingTicketsCount), queueSlots.size() - 1);
    ticket.MoveToOrderQueue(origin.OrderOrigin(), queueSlots[place]->Position(), orderQueueRotation,
                            gameSpeedSettings.MoveTicketToQueueDuration());
    // Counted only after the place is chosen, or the ticket would count itself and aim one place
    // too far.
    ++incomingTicketsCount;
}

IOrderTicketModel& OrderQueueModel::CollectNextOrderTicket() {
    if (queueTickets.empty())
        throw Quorvane::InvalidOperationException("No order ticket waits on the queue.");
    // The ticket returns to the flight list because HandleTicketAssigned looks for it there on
    // arrival.
    movingTickets.push_back(std::move(queueTickets.front()));
    queueTickets.erase(queueTickets.begin());
    IOrderTicketModel& ticket = *movingTickets.back();
    ticketAssigned.Invoke(ticket);
    return ticket;
}

void OrderQueueModel::HandleTicketEnqueued(IOrderTicketModel& ticket) {
    Ticket landed = Take(movingTickets, ticket);
    if (!landed)
        return;
    --incomingTicketsCount;
    queueTickets.push_back(std::move(landed));
    // The controller hears this event, so the card is in the board's row before the dish is
    // announced below.
    ticketEnqueued.Invoke(ticket);
    orderEnqueued.Invoke(ticket.RegisteredOrder());
}

void OrderQueueModel::HandleTicketAssigned(IOrderTicketModel& ticket) {
    Ticket arrived = Take(movingTickets, ticket);
    if (!arrived)
        return;
    StopListening(ticket);
    arrived->Dispose();
    Retire(std::move(arrived));
    ticketRemoved.Invoke(ticket);
}

void OrderQueueModel::NewStageSetup() {
    ReleaseRetired();
    for (std::vector<Ticket>* list : {&movingTickets, &queueTickets}) {
        while (!list->empty()) {
            // This local owner keeps the ticket alive through ticketRemoved and destroys it at the
            // end of the pass, so listeners must not keep the reference.
            Ticket ticket = std::move(list->back());
            list->pop_back();
            ticket->Dispose();
            StopListening(*ticket);
            ticketRemoved.Invoke(*ticket);
        }
    }
    clearQueue.Invoke();
    incomingTicketsCount = 0;
}

void OrderQueueModel::Dispose() {
    for (std::vector<Ticket>* list : {&queueTickets, &movingTickets}) {
        for (Ticket& ticket : *list) {
            StopListening(*ticket);
            ticket->Dispose();
        }
        list->clear();
    }
}

std::vector<IOrderTicketModel*> OrderQueueModel::QueueTickets() const {
    std::vector<IOrderTicketModel*> tickets;
    for (const Ticket& ticket : queueTickets)
        tickets.push_back(ticket.get());
    return tickets;
}

std::vector<IOrderTicketModel*> OrderQueueModel::MovingTickets() const {
    std::vector<IOrderTicketModel*> tickets;
    for (const Ticket& ticket : movingTickets)
        tickets.push_back(ticket.get());
    return tickets;
}

void OrderQueueModel::Listen(IOrderTicketModel& ticket) {
    ticket.OnOrderTicketEnqueued().Add(this, &OrderQueueModel::HandleTicketEnqueued);
    ticket.OnOrderTicketAssigned().Add(this, &OrderQueueModel::HandleTicketAssigned);
}

void OrderQueueModel::StopListening(IOrderTicketModel& ticket) {
    ticket.OnOrderTicketEnqueued().Remove(this, &OrderQueueModel::HandleTicketEnqueued);
    ticket.OnOrderTicketAssigned().Remove(this, &OrderQueueModel::HandleTicketAssigned);
}

// Matches by address and hands over ownership. Null means the ticket is not in the list, and both
// arrival handlers then do nothing.
OrderQueueModel::Ticket OrderQueueModel::Take(std::vector<Ticket>& list, const IOrderTicketModel& ticket) {
    auto found = std::find_if(list.begin(), list.end(), [&](const Ticket& t) { return t.get() == &ticket; });
    if (found == list.end())
        return nullptr;
    Ticket taken = std::move(*found);
    list.erase(found);
    return taken;
}

void OrderQueueModel::Retire(Ticket ticket) {
    retiredTickets.push_back(std::move(ticket));
}

std::unique_ptr<IOrderQueueModel> OrderQueueModelFactory::Create(IOrderTicketModelFactory& ticketModelFactory,
                                                                 IGameSpeedSettings& gameSpeedSettings) {
    return std::make_unique<OrderQueueModel>(ticketModelFactory, gameSpeedSettings);
}
