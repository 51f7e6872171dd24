#pragma once

#include <map>

#include "floor/groups/ICustomerGroupUIView.h"

namespace Engine {
class Transform;
}

/// The screen layer of the floor's customers: the hearts of the waiting groups by group id.
class ICustomerManagerUIView {
public:
    virtual ~ICustomerManagerUIView() = default;
    /// The parent of the hearts.
    virtual Engine::Transform* CustomerUIContainer() const = 0;
    virtual const std::map<int, ICustomerGroupUIView*>& CustomerGroups() const = 0;
    virtual void AddCustomer(int id, ICustomerGroupUIView& view) = 0;
    virtual void RemoveCustomer(int id) = 0;
};
