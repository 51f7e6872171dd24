#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshPath.h"
#include "floor/navigation/NavPathStatus.h"

/// A reusable path buffer: one engine path object that path queries fill.
class INavMeshPath {
public:
    virtual ~INavMeshPath() = default;
    /// The wrapped engine path object.
    virtual Engine::NavMeshPath& Path() = 0;
    /// The corners, as a new list.
    virtual std::vector<Engine::Vector3> Corners() const = 0;
    /// Not supported: throws NotSupportedException.
    virtual void SetCorners(const std::vector<Engine::Vector3>& value) = 0;
    /// The status of the last query.
    virtual NavPathStatus Status() const = 0;
    /// Not supported: throws NotSupportedException.
    virtual void SetStatus(NavPathStatus value) = 0;
    /// Drops the corners.
    virtual void ClearCorners() = 0;
    /// Copies up to `results.size()` corners into `results`; returns how many it copied.
    virtual int GetCornersNonAlloc(std::span<Engine::Vector3> results) const = 0;
};
