/*
 * Ties a collider's construction, enabling, disabling and destruction to the active list that
 * Physics searches with rays.
 */
#include "engine/input/Collider.h"

#include "engine/input/Physics.h"

namespace Engine {

Collider::Collider() {
    Physics::Register(this);
}
Collider::~Collider() {
    Physics::Unregister(this);
}

void Collider::OnEnable() {
    Physics::Activate(this);
}
void Collider::OnDisable() {
    Physics::Deactivate(this);
}

}  // namespace Engine
