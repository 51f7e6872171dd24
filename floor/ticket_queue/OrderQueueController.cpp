/*
 * Turns the queue's events into cards and a board layout. A new ticket gets a card at once, joins
 * the row when it lands, leaves the row when it is collected and loses its card when it is
 * removed. The map owns the card controllers and the row only points at them, so a controller must
 * leave the row before the map lets it go.
 */
#include "floor/ticket_queue/OrderQueueController.h"

#include <algorithm>
#include <string>

#include "floor/orders/IOrderModel.h"
#include "floor/orders/IOrderProductModel.h"
#include "floor/ticket_queue/OrderTicketController.h"

OrderQueueController::OrderQueueController(IOrderQueueModel& model, IOrderQueueView& view,
                                           IOrderTicketViewFactory& orderTicketViewFactory)
    : model(model), view(view), orderTicketViewFactory(orderTicketViewFactory) {
    model.OnOrderTicketAdded().Add(this, &OrderQueueController::HandleTicketAdded);
    model.OnOrderTicketEnqueued().Add(this, &OrderQueueController::HandleTicketEnqueued);
    model.OnOrderTicketAssigned().Add(this, &OrderQueueController::HandleTicketAssigned);
    model.OnOrderTicketRemoved().Add(this, &OrderQueueController::HandleTicketRemoved);
    model.OnClearQueue().Add(this, &OrderQueueController::HandleClearQueue);
    listening = true;
}

OrderQueueController::~OrderQueueController() {
    Dispose();
}

void OrderQueueController::Initialize() {
    // AddOrderTicket throws while the queue has no places, so they are handed over first.
    model.SetupSlots(view.TicketPivots());
    model.SetupOrderQueueRotation(view.Rotation());
}

void OrderQueueController::Dispose() {
    if (!listening)
        return;
    listening = false;
    model.OnOrderTicketAdded().Remove(this, &OrderQueueController::HandleTicketAdded);
    model.OnOrderTicketEnqueued().Remove(this, &OrderQueueController::HandleTicketEnqueued);
    model.OnOrderTicketAssigned().Remove(this, &OrderQueueController::HandleTicketAssigned);
    model.OnOrderTicketRemoved().Remove(this, &OrderQueueController::HandleTicketRemoved);
    model.OnClearQueue().Remove(this, &OrderQueueController::HandleClearQueue);
    // The tickets go with the model's disposal, which follows this one: their cards stop listening now.
    for (auto& [ticket, controller] : tickets)
        controller->Dispose();
}

void OrderQueueController::HandleTicketAdded(IOrderTicketModel& ticket) {
    // The queue raises this before the flight starts, so the card already follows the ticket when
    // the first step sets its rotation and position.
    IOrderTicketView& card = orderTicketViewFactory.Create(ticket.RegisteredOrder().Product().VisualId());
    tickets[&ticket] = OrderTicketControllerFactory::Create(ticket, card);
}

void OrderQueueController::HandleTicketEnqueued(IOrderTicketModel& ticket) {
    const auto found = tickets.find(&ticket);
    if (found == tickets.end())
        return;
    queueTickets.push_back(found->second.get());
    SyncTickets();
}

void OrderQueueController::HandleTicketAssigned(IOrderTicketModel& ticket) {
    const auto found = tickets.find(&ticket);
    if (found == tickets.end())
        return;
    std::erase(queueTickets, found->second.get());
    // The tickets behind move up: with four places and six tickets, the fifth now appears on the
    // fourth place and the count drops from "+ 2" to "+ 1".
    SyncTickets();
}

void OrderQueueController::HandleTicketRemoved(IOrderTicketModel& ticket) {
    const auto found = tickets.find(&ticket);
    if (found == tickets.end())
        return;
    // A ticket removed while it waits on the board leaves its place too, or the board would lay out a
    // destroyed card.
    std::erase(queueTickets, found->second.get());
    // Destroy detaches from the ticket, which still exists while this event runs. No layout
    // follows: a ticket that reached its stove left the row when it was collected, and a new stage
    // ends in HandleClearQueue.
    found->second->Destroy();
    tickets.erase(found);
}

void OrderQueueController::HandleClearQueue() {
    for (auto& [ticket, controller] : tickets)
        controller->Destroy();
    queueTickets.clear();
    tickets.clear();
    SyncTickets();
}

void OrderQueueController::SyncTickets() {
    const std::vector<const IOrderTicketPivot*> places = view.TicketPivots();
    const int placeCount = static_cast<int>(places.size());
    const int shown = static_cast<int>(queueTickets.size());
    for (int i = 0; i < shown; ++i) {
        IOrderTicketController& ticket = *queueTickets[static_cast<size_t>(i)];
        if (i < placeCount) {
            ticket.View().SetActive(true);
            ticket.Reposition(places[static_cast<size_t>(i)]->Position(), QUEUE_REPOSITION_DURATION);
        } else {
            // Hidden cards wait on the last place, so a card revealed later starts from there.
            ticket.View().SetActive(false);
            if (!places.empty())
                ticket.MoveTo(places.back()->Position());
        }
    }
    // Six tickets on four places read "+ 2"; with four or fewer the number is zero or negative and
    // the label is hidden.
    view.SetOrdersLeftText("+ " + std::to_string(shown - placeCount));
    view.SetOrdersLeftTextActive(shown > placeCount);
}
