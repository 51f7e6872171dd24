/*
 * Stores one path query's corners and status, changing both together and copying corners out on
 * request.
 */
#include "engine/navigation/NavMeshPath.h"

#include <algorithm>

namespace Engine {

void NavMeshPath::ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
}

int NavMeshPath::GetCornersNonAlloc(std::span<Vector3> results) const {
    // With 5 corners and room for 3, the first 3 are copied; an empty span gives 0.
    const std::size_t count = std::min(results.size(), corners.size());
    std::copy_n(corners.begin(), count, results.begin());
    return static_cast<int>(count);
}

void NavMeshPath::Assign(const std::vector<Vector3>& newCorners, NavMeshPathStatus newStatus) {
    corners.assign(newCorners.begin(), newCorners.end());
    status = newStatus;
}

}  // namespace Engine
