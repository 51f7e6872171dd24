#include "engine/input/Collider.h"

#include "engine/input/Physics.h"

namespace Engine {

Collider::Collider() {
    Physics::Register(this);
}
Collider::~Collider() {
    Physics::Unregister(this);
}

}  // namespace Engine
