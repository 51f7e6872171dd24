#pragma once

#include "engine/core/Event.h"
#include "persistence/remote_config/records/GameSpeedSettings.h"

/// Tuning of the movements on the restaurant floor.
class IGameSpeedSettings {
public:
    virtual ~IGameSpeedSettings() = default;
    /// Raised on the main thread after the value changed.
    virtual Engine::Event<>& OnUpdate() = 0;
    /// Seconds of an order's move to the counter.
    virtual float MoveOrderToCounterDuration() const = 0;
    /// Seconds of a served dish's move onto its table.
    virtual float MoveOrderToTableDuration() const = 0;
    /// Walking speed of customers.
    virtual float CustomerMoveSpeed() const = 0;
    /// Walking speed of the waiter.
    virtual float WaiterMoveSpeed() const = 0;
    /// Seconds of an order ticket's move to the kitchen queue.
    virtual float MoveTicketToQueueDuration() const = 0;
};
