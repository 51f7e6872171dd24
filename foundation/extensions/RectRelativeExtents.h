#pragma once

/// Distances from a UI rectangle's pivot to its four edges, in the order upper, lower, right, left.
struct RectRelativeExtents {
    float Upper = 0;
    float Lower = 0;
    float Right = 0;
    float Left = 0;

    RectRelativeExtents() = default;
    RectRelativeExtents(float upperExtent, float lowerExtent, float rightExtent, float leftExtent)
        : Upper(upperExtent), Lower(lowerExtent), Right(rightExtent), Left(leftExtent) {}
};
