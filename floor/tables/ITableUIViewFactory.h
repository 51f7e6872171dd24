#pragma once

#include "floor/tables/ITableUIView.h"

namespace Engine {
class Transform;
}

/// Makes the screen element of a table.
class ITableUIViewFactory {
public:
    virtual ~ITableUIViewFactory() = default;
    /// A new element under the parent, its heart set to the service grades' thresholds; the scene owns
    /// it until it is disposed.
    virtual ITableUIView& Create(Engine::Transform* parent) = 0;
};
