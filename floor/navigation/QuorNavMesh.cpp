/*
 * Forwards each INavMesh query to the engine's static NavMesh functions, so results and failure
 * flags are the engine's own.
 */
#include "floor/navigation/QuorNavMesh.h"

#include "engine/navigation/NavMesh.h"

QuorNavMesh& QuorNavMesh::Instance() {
    // Constructed on the first call, and only once even when several threads arrive together.
    static QuorNavMesh instance;
    return instance;
}

int QuorNavMesh::AllAreas() const {
    return Engine::NavMesh::AllAreas;
}

bool QuorNavMesh::CalculatePath(Engine::Vector3 sourcePosition, Engine::Vector3 targetPosition, int areaMask,
                                INavMeshPath& path) {
    // The engine fills the object that `path` wraps, so the wrapper's status and corners then
    // describe this query.
    return Engine::NavMesh::CalculatePath(sourcePosition, targetPosition, areaMask, path.Path());
}

bool QuorNavMesh::SamplePosition(Engine::Vector3 sourcePosition, Engine::NavMeshHit& hit, float maxDistance,
                                 int areaMask) {
    return Engine::NavMesh::SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}
