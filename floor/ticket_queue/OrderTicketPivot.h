#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/ticket_queue/IOrderTicketPivot.h"

namespace Engine {
class Transform;
}

/// A place marked in the scene, read where its pivot stands (its own object while none is set).
class OrderTicketPivot final : public Engine::Behaviour, public IOrderTicketPivot {
public:
    void SetPivot(Engine::Transform* value) { pivot = value; }
    Engine::Vector3 Position() const override;
    Engine::Quaternion Rotation() const override;

private:
    const Engine::Transform* Marker() const;

    Engine::Weak<Engine::Transform> pivot;
};
