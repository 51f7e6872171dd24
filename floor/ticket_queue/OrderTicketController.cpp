/*
 * Passes a ticket's position and rotation changes on to its card until disposed; the card gets no
 * starting pose here.
 */
#include "floor/ticket_queue/OrderTicketController.h"

OrderTicketController::OrderTicketController(IOrderTicketModel& model, IOrderTicketView& view)
    : model(model), view(view) {
    model.OnPositionChange().Add(this, &OrderTicketController::HandlePositionChange);
    model.OnRotationChange().Add(this, &OrderTicketController::HandleRotationChange);
    listening = true;
}

OrderTicketController::~OrderTicketController() {
    Dispose();
}

void OrderTicketController::Destroy() {
    Dispose();
    // This flag is separate from listening, so a controller that was already disposed can still
    // destroy its card, but only once.
    if (destroyed)
        return;
    destroyed = true;
    view.Dispose();
}

void OrderTicketController::Dispose() {
    if (!listening)
        return;
    listening = false;
    model.OnPositionChange().Remove(this, &OrderTicketController::HandlePositionChange);
    model.OnRotationChange().Remove(this, &OrderTicketController::HandleRotationChange);
}
