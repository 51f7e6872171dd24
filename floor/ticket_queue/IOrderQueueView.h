#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "floor/ticket_queue/IOrderTicketPivot.h"

/// The kitchen's ticket board.
class IOrderQueueView {
public:
    virtual ~IOrderQueueView() = default;
    /// The board's world rotation.
    virtual Engine::Quaternion Rotation() const = 0;
    /// The board's places, front first.
    virtual std::vector<const IOrderTicketPivot*> TicketPivots() const = 0;
    /// The count of tickets beyond the places.
    virtual void SetOrdersLeftText(const std::string& text) = 0;
    /// Shows or hides the count's object.
    virtual void SetOrdersLeftTextActive(bool active) = 0;
};
