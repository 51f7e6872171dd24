#pragma once

/// Routes the queued earned items to the controller of their kind.
class IItemEarnedController {
public:
    virtual ~IItemEarnedController() = default;
    /// A popup is opening or waiting for the player to close it.
    virtual bool IsAnimating() const = 0;
};
