#pragma once

namespace Engine {
class Transform;
}

/// The screen-layer parent of every order's timer.
class IOrderManagerUIView {
public:
    virtual ~IOrderManagerUIView() = default;
    virtual Engine::Transform* OrderTimersUIContainer() const = 0;
};
