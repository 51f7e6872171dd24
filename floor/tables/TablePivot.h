#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

/// Where one table stands in the scene, with the point beside it where the waiter serves it.
class TablePivot final : public Engine::Behaviour {
public:
    /// Where the waiter stands to serve the table.
    Engine::Transform* WaiterPoint() const { return waiterPoint.Get(); }
    void SetWaiterPoint(Engine::Transform* value) { waiterPoint = value; }

private:
    Engine::Weak<Engine::Transform> waiterPoint;
};
