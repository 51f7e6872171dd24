#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshPathStatus.h"

namespace Engine {

/// The result of a path query: its corners from the start to the end, and its status. One object is
/// reused for many queries, so its corner storage is kept between them.
class NavMeshPath {
public:
    /// A copy of the corners.
    std::vector<Vector3> Corners() const { return corners; }
    int CornerCount() const { return static_cast<int>(corners.size()); }
    NavMeshPathStatus Status() const { return status; }
    /// Drops the corners; the status becomes invalid.
    void ClearCorners();
    /// Copies as many corners as fit into `results` and returns how many it copied.
    int GetCornersNonAlloc(std::span<Vector3> results) const;

    /// Engine-internal: the query's result.
    void Assign(const std::vector<Vector3>& newCorners, NavMeshPathStatus newStatus);

private:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

}  // namespace Engine
