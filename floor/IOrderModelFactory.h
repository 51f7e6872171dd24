#pragma once

/// Makes the guests' dish orders.
class IOrderModelFactory {
public:
    virtual ~IOrderModelFactory() = default;
};
