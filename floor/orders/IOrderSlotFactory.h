#pragma once

#include <memory>

#include "floor/orders/IOrderSlot.h"

/// Makes the counter's slots.
class IOrderSlotFactory {
public:
    virtual ~IOrderSlotFactory() = default;
    /// A new empty slot.
    virtual std::unique_ptr<IOrderSlot> Create(Engine::Vector3 position, Engine::Quaternion rotation) = 0;
};
