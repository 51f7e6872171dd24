#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "floor/ticket_queue/IOrderTicketModel.h"
#include "floor/ticket_queue/IOrderTicketPivot.h"
#include "foundation/core/IDisposable.h"

class IOrderModel;
class ITableModel;

/// The kitchen's ticket queue: tickets flying to the board, waiting on it and flying on to a stove.
class IOrderQueueModel : public IDisposable {
public:
    /// A ticket was made, before it moves.
    virtual Engine::Event<IOrderTicketModel&>& OnOrderTicketAdded() = 0;
    /// A ticket landed on the board.
    virtual Engine::Event<IOrderTicketModel&>& OnOrderTicketEnqueued() = 0;
    /// A ticket left for good; it is disposed already.
    virtual Engine::Event<IOrderTicketModel&>& OnOrderTicketRemoved() = 0;
    /// The front ticket was taken off the board.
    virtual Engine::Event<IOrderTicketModel&>& OnOrderTicketAssigned() = 0;
    /// The dish of a ticket that just landed.
    virtual Engine::Event<IOrderModel&>& OnOrderEnqueued() = 0;
    /// Every ticket was removed for a new stage.
    virtual Engine::Event<>& OnClearQueue() = 0;
    /// Makes the dish's ticket and flies it from the table's order origin to its place on the board.
    virtual void AddOrderTicket(ITableModel& origin, IOrderModel& order) = 0;
    /// Takes the front ticket off the board; only call it while a landed ticket waits.
    virtual IOrderTicketModel& CollectNextOrderTicket() = 0;
    /// Removes every ticket, those in flight first, each list from its end.
    virtual void NewStageSetup() = 0;
    /// The rotation given to every ticket flying to the board.
    virtual void SetupOrderQueueRotation(Engine::Quaternion rotation) = 0;
    /// The board's ticket places, front first; the markers must outlive the queue.
    virtual void SetupSlots(const std::vector<const IOrderTicketPivot*>& slots) = 0;
};
