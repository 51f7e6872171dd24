#pragma once

#include "floor/groups/ICustomerGroupUIView.h"

namespace Engine {
class Transform;
}

/// Makes the heart of a waiting group.
class ICustomerGroupUIViewFactory {
public:
    virtual ~ICustomerGroupUIViewFactory() = default;
    /// A new heart under `parent`, its thresholds applied.
    virtual ICustomerGroupUIView& Create(Engine::Transform* parent) = 0;
};
