#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "floor/NavPathStatus.h"

/// A reusable path object of the navigation mesh.
class INavMeshPath {
public:
    virtual ~INavMeshPath() = default;
    /// The corners, in a new list.
    virtual std::vector<Engine::Vector3> Corners() const = 0;
    virtual NavPathStatus Status() const = 0;
    virtual void ClearCorners() = 0;
    /// Copies up to `size` corners into `results`; returns how many were copied.
    virtual int GetCornersNonAlloc(Engine::Vector3* results, int size) const = 0;
};
