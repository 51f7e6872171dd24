#pragma once

/// Makes the counter's slots.
class IOrderSlotFactory {
public:
    virtual ~IOrderSlotFactory() = default;
};
