#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/order_views/IOrderManagerUIView.h"

/// The screen element under which the orders' timers live.
class OrderManagerUIView final : public Engine::Behaviour, public IOrderManagerUIView {
public:
    /// The parent of the timers; its own object while none is set.
    Engine::Transform* OrderTimersUIContainer() const override {
        Engine::Transform* container = orderTimersUIContainer.Get();
        return container != nullptr ? container : GetTransform();
    }
    void SetOrderTimersUIContainer(Engine::Transform* value) { orderTimersUIContainer = value; }

private:
    Engine::Weak<Engine::Transform> orderTimersUIContainer;
};
