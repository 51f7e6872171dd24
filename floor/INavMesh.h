#pragma once

#include "engine/math/Vector.h"

class INavMeshPath;

/// The walkable area: path queries and nearest-point sampling.
class INavMesh {
public:
    virtual ~INavMesh() = default;
    /// The mask of every area.
    virtual int AllAreas() const { return -1; }
    /// Fills `path` with a path between the points; false when the query failed.
    virtual bool CalculatePath(Engine::Vector3 sourcePosition, Engine::Vector3 targetPosition, int areaMask,
                               INavMeshPath& path) = 0;
    /// The nearest point of the mesh within `maxDistance` into `hit`; false when there is none.
    virtual bool SamplePosition(Engine::Vector3 sourcePosition, Engine::Vector3& hit, float maxDistance,
                                int areaMask) = 0;
};
