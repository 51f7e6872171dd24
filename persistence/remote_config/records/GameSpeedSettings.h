#pragma once

#include <optional>

#include "foundation/json/JsonRecord.h"

/// Tuning of the movements on the restaurant floor (remote key "gameSpeedSettings").
struct GameSpeedSettings {
    /// Seconds of an order's move to the counter.
    float MoveOrderToCounterDuration = 0;
    /// Seconds of a served dish's move onto its table.
    float MoveOrderToTableDuration = 0;
    /// Walking speed of customers, world units per second.
    float CustomerMoveSpeed = 0;
    /// Walking speed of the waiter, world units per second.
    float WaiterMoveSpeed = 0;
    /// Seconds of an order ticket's flight from the table to the kitchen queue.
    float MoveTicketToQueueDuration = 0;

    VELMORA_JSON_RECORD_FIELDS(
        GameSpeedSettings, VELMORA_JSON_FIELD_NAMED(MoveOrderToCounterDuration, "moveOrderToCounterDuration"),
        VELMORA_JSON_FIELD_NAMED(MoveOrderToTableDuration, "moveOrderToTableDuration"),
        VELMORA_JSON_FIELD_NAMED(CustomerMoveSpeed, "customerMoveSpeed"),
        VELMORA_JSON_FIELD_NAMED(WaiterMoveSpeed, "waiterMoveSpeed"),
        VELMORA_JSON_FIELD_NAMED(MoveTicketToQueueDuration, "moveTicketToQueueDuration"))
    bool operator==(const GameSpeedSettings&) const = default;
};

VELMORA_JSON_EXTERN(GameSpeedSettings);
VELMORA_JSON_EXTERN(std::optional<GameSpeedSettings>);
