#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "ui/controls/WorldClickable.h"

/// The trash bin: a tappable scene object with the point where the waiter stands to use it.
class TrashView final : public WorldClickable {
public:
    /// Where the bin stands in the world.
    Engine::Vector3 Position() const;
    /// Where the waiter stands to use the bin; the bin's own position while no point is set.
    Engine::Vector3 WaiterPosition() const;
    void SetWaiterPoint(Engine::Transform* value) { waiterPoint = value; }

private:
    Engine::Weak<Engine::Transform> waiterPoint;
};
