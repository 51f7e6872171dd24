/*
 * Keeps a box as two corners with derived size and centre, and uses it to test or limit positions.
 */
#include "common/camera/CameraBounds.h"

#include <algorithm>
#include <cstdio>

namespace {

// Output too long for the buffer is cut off by snprintf, not written past its end.
std::string Text(const Engine::Vector3& v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return buffer;
}

}  // namespace

// Corners (-2, 0, -4) and (6, 2, 4) give size (8, 2, 8) and centre (2, 1, 0). They are not sorted,
// so swapped corners give a negative size.
void CameraBounds::SetMinMax(const Engine::Vector3& newMin, const Engine::Vector3& newMax) {
    min = newMin;
    max = newMax;
    size = max - min;
    center = (min + max) * 0.5f;
}

// Positions exactly on the border count as inside.
bool CameraBounds::Contains(const Engine::Vector3& position) const {
    return !(position.x < min.x || position.z < min.z || position.x > max.x || position.z > max.z);
}

Engine::Vector3 CameraBounds::Clamp(const Engine::Vector3& position) const {
    // std::clamp would be undefined for a box whose corners are given the wrong way round.
    auto limit = [](float v, float low, float high) { return std::min(std::max(v, low), high); };
    // Unlike Contains, this limits the height too. If a minimum exceeds its maximum, the maximum
    // wins: 3 limited to [5, 2] gives 2.
    return {limit(position.x, min.x, max.x), limit(position.y, min.y, max.y),
            limit(position.z, min.z, max.z)};
}

std::string CameraBounds::ToString() const {
    return "Min=" + Text(min) + ", Max=" + Text(max);
}
