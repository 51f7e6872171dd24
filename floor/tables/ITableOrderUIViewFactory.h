#pragma once

#include "floor/tables/ITableOrderUIView.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

namespace Engine {
class Transform;
}

/// Makes the icons of a table's order balloon.
class ITableOrderUIViewFactory {
public:
    virtual ~ITableOrderUIViewFactory() = default;
    /// An icon of the dish look under the parent; the scene owns it until it is disposed.
    virtual ITableOrderUIView& Create(OrderProductVisualId visualId, Engine::Transform* parent) = 0;
};
