/*
 * Turns two freely placed corner points into a box, whichever of them is the lower or the left
 * one.
 */
#include "common/camera/CameraViewContent.h"

#include <algorithm>
#include <utility>

#include "engine/core/Exceptions.h"

Engine::Bounds CameraViewContent::Bounds() const {
    const Engine::Transform* low = min.Get();
    const Engine::Transform* high = max.Get();
    if (low == nullptr || high == nullptr)
        throw Engine::InvalidOperationException("The view content needs both of its corner points.");
    const Engine::Vector3 a = low->Position();
    const Engine::Vector3 b = high->Position();
    // Points (4, 1, 7) and (-2, 3, 0) give the corners (-2, 1, 7) and (4, 3, 0): x and y are
    // sorted, z is not.
    return {{std::min(a.x, b.x), std::min(a.y, b.y), a.z}, {std::max(a.x, b.x), std::max(a.y, b.y), b.z}};
}

void CameraViewContent::GetCorners(Engine::Vector3& bottomLeft, Engine::Vector3& topRight) {
    if (bottomLeft.x > topRight.x)
        std::swap(bottomLeft.x, topRight.x);
    if (bottomLeft.y > topRight.y)
        std::swap(bottomLeft.y, topRight.y);
}
