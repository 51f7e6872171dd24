#pragma once

#include <optional>
#include <tuple>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"

/// Tuning of the movements on the restaurant floor (remote key "gameSpeedSettings").
class GameSpeedSettings : public IRemoteConfigurable<GameSpeedSettings> {
public:
    GameSpeedSettings() = default;
    GameSpeedSettings(float moveOrderToCounterDuration, float moveOrderToTableDuration,
                      float customerMoveSpeed, float waiterMoveSpeed, float moveTicketToQueueDuration)
        : moveOrderToCounterDuration(moveOrderToCounterDuration),
          moveOrderToTableDuration(moveOrderToTableDuration),
          customerMoveSpeed(customerMoveSpeed),
          waiterMoveSpeed(waiterMoveSpeed),
          moveTicketToQueueDuration(moveTicketToQueueDuration) {}

    /// Seconds of an order's move to the counter.
    float MoveOrderToCounterDuration() const { return moveOrderToCounterDuration; }
    /// Seconds of a served dish's move onto its table.
    float MoveOrderToTableDuration() const { return moveOrderToTableDuration; }
    /// Walking speed of customers, world units per second.
    float CustomerMoveSpeed() const { return customerMoveSpeed; }
    /// Walking speed of the waiter, world units per second.
    float WaiterMoveSpeed() const { return waiterMoveSpeed; }
    /// Seconds of an order ticket's flight from the table to the kitchen queue.
    float MoveTicketToQueueDuration() const { return moveTicketToQueueDuration; }

    VELMORA_JSON_RECORD_FIELDS(
        GameSpeedSettings, VELMORA_JSON_FIELD_NAMED(moveOrderToCounterDuration, "moveOrderToCounterDuration"),
        VELMORA_JSON_FIELD_NAMED(moveOrderToTableDuration, "moveOrderToTableDuration"),
        VELMORA_JSON_FIELD_NAMED(customerMoveSpeed, "customerMoveSpeed"),
        VELMORA_JSON_FIELD_NAMED(waiterMoveSpeed, "waiterMoveSpeed"),
        VELMORA_JSON_FIELD_NAMED(moveTicketToQueueDuration, "moveTicketToQueueDuration"))
    bool operator==(const GameSpeedSettings& other) const {
        return std::tie(moveOrderToCounterDuration, moveOrderToTableDuration, customerMoveSpeed,
                        waiterMoveSpeed, moveTicketToQueueDuration) ==
               std::tie(other.moveOrderToCounterDuration, other.moveOrderToTableDuration,
                        other.customerMoveSpeed, other.waiterMoveSpeed, other.moveTicketToQueueDuration);
    }

private:
    float moveOrderToCounterDuration = 0;
    float moveOrderToTableDuration = 0;
    float customerMoveSpeed = 0;
    float waiterMoveSpeed = 0;
    float moveTicketToQueueDuration = 0;
};

VELMORA_JSON_EXTERN(GameSpeedSettings);
VELMORA_JSON_EXTERN(std::optional<GameSpeedSettings>);
