#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// The result of a nearest-point query.
struct NavMeshHit {
    /// The nearest point on the mesh.
    Vector3 position;
    /// The distance from the point asked about to `position`.
    float distance = 0;
    /// A point was found within the distance asked for.
    bool hit = false;
};

}  // namespace Engine
