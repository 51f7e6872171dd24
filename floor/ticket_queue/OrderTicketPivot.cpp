/*
 * Reads position and rotation from a marker looked up again on each call, so a pivot that is gone
 * gives way to the object's own transform.
 */
#include "floor/ticket_queue/OrderTicketPivot.h"

#include "engine/scene/Transform.h"

const Engine::Transform* OrderTicketPivot::Marker() const {
    const Engine::Transform* t = pivot.Get();
    return t != nullptr ? t : GetTransform();
}

Engine::Vector3 OrderTicketPivot::Position() const {
    return Marker()->Position();
}

Engine::Quaternion OrderTicketPivot::Rotation() const {
    return Marker()->Rotation();
}
