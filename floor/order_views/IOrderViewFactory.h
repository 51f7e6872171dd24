#pragma once

#include "persistence/remote_config/records/GameBalanceSettings.h"

namespace Engine {
class Transform;
}
class OrderView;

/// Makes order views carrying a dish model, both taken from their pools.
class IOrderViewFactory {
public:
    virtual ~IOrderViewFactory() = default;
    /// A view carrying the dish model of the look, in the scene's root.
    OrderView* Create(OrderProductVisualId id) { return Create(id, nullptr); }
    /// A view carrying the dish model of the look, under `parent`.
    virtual OrderView* Create(OrderProductVisualId id, Engine::Transform* parent) = 0;
};
