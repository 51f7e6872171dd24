#pragma once

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshHit.h"
#include "floor/navigation/INavMeshPath.h"

/// The walkable area: path queries and nearest points.
class INavMesh {
public:
    virtual ~INavMesh() = default;
    /// The mask of every area (-1).
    virtual int AllAreas() const = 0;
    /// Fills `path` with a path from `sourcePosition` to `targetPosition` over the areas of `areaMask`;
    /// true when the mesh found a complete or partial path.
    virtual bool CalculatePath(Engine::Vector3 sourcePosition, Engine::Vector3 targetPosition, int areaMask,
                               INavMeshPath& path) = 0;
    /// The mesh point nearest to `sourcePosition` within `maxDistance`, in `hit`; false when there is none.
    virtual bool SamplePosition(Engine::Vector3 sourcePosition, Engine::NavMeshHit& hit, float maxDistance,
                                int areaMask) = 0;
};
