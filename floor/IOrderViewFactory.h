#pragma once

#include "floor/IOrderView.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

namespace Engine {
class Transform;
}

/// Hands out pooled order views, each carrying the pooled model of its dish.
class IOrderViewFactory {
public:
    virtual ~IOrderViewFactory() = default;
    /// An order view with the dish of `id`, under no parent.
    virtual IOrderView& Create(OrderProductVisualId id) = 0;
    virtual IOrderView& Create(OrderProductVisualId id, Engine::Transform* parent) = 0;
};
