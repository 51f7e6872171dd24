#pragma once

#include <vector>

namespace Engine {
class Transform;
}
class IOrderView;

/// The parent of every order's world view, and the live views in order of addition.
class IOrderManagerView {
public:
    virtual ~IOrderManagerView() = default;
    virtual Engine::Transform* OrdersContainer() const = 0;
    virtual const std::vector<IOrderView*>& Orders() const = 0;
    /// Appends the view.
    virtual void AddOrder(IOrderView& view) = 0;
    /// Removes the view; nothing when it is not listed.
    virtual void RemoveOrder(IOrderView& view) = 0;
};
