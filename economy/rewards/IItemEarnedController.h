#pragma once

/// Routes the queued earned items to the controller of their kind.
class IItemEarnedController {
public:
    virtual ~IItemEarnedController() = default;
};
