#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// One walkable surface on the ground plane: rectangles of the world's x–z plane (a rectangle's `x` is
/// the world x, its `y` the world z) at one height, minus the obstacle rectangles standing on it.
struct NavMeshData {
    float height = 0;
    std::vector<Rect> walkable;
    std::vector<Rect> obstacles;
};

}  // namespace Engine
