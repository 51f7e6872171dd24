#pragma once

#include "floor/groups/ICustomerGroupView.h"

namespace Engine {
class Transform;
}

/// Group views from the template "CustomerGroupView".
struct CustomerGroupViewFactory {
    /// A new group view under `parent`; a missing template is an IOException.
    static ICustomerGroupView& Create(Engine::Transform* parent);
};
