#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "floor/ticket_queue/IOrderQueueView.h"
#include "floor/ticket_queue/OrderTicketPivot.h"

/// The kitchen's ticket board: its places, front first, and the count of tickets that find no place.
class OrderQueueView final : public Engine::Behaviour, public IOrderQueueView {
public:
    void SetTicketPivots(const std::vector<OrderTicketPivot*>& value) {
        ticketPivots.assign(value.begin(), value.end());
    }
    void SetOrdersLeft(Engine::Text* value) { ordersLeft = value; }

    Engine::Quaternion Rotation() const override;
    /// The places still in the scene.
    std::vector<const IOrderTicketPivot*> TicketPivots() const override;
    void SetOrdersLeftText(const std::string& text) override;
    void SetOrdersLeftTextActive(bool active) override;

    /// The count's text; empty without a label.
    std::string OrdersLeftText() const;
    /// Whether the count is shown.
    bool OrdersLeftTextActive() const;

private:
    std::vector<Engine::Weak<OrderTicketPivot>> ticketPivots;
    Engine::Weak<Engine::Text> ordersLeft;
};
