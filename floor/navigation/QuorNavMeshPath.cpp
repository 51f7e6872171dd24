/*
 * Translates the engine's path status into NavPathStatus and rejects both setters, so corners and
 * status can come only from the engine's path object.
 */
#include "floor/navigation/QuorNavMeshPath.h"

#include "foundation/core/Exceptions.h"

void QuorNavMeshPath::SetCorners(const std::vector<Engine::Vector3>&) {
    throw Quorvane::NotSupportedException();
}

NavPathStatus QuorNavMeshPath::Status() const {
    switch (path.Status()) {
        case Engine::NavMeshPathStatus::PathComplete:
            return NavPathStatus::Complete;
        case Engine::NavMeshPathStatus::PathPartial:
            return NavPathStatus::Partial;
        // Leaves the switch for the final return, which also turns a status without a case here
        // into Invalid.
        case Engine::NavMeshPathStatus::PathInvalid:
            break;
    }
    return NavPathStatus::Invalid;
}

void QuorNavMeshPath::SetStatus(NavPathStatus) {
    throw Quorvane::NotSupportedException();
}
