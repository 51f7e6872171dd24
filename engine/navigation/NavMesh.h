#pragma once

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

/// The navigation mesh of the loaded scenes: the union of the surfaces they added. Walking happens on
/// the ground plane; a path goes straight where no obstacle stands in the way and otherwise bends
/// at the corners of the obstacles and of the walkable area. Main thread only.
class NavMesh {
public:
    /// The mask of every area. The mesh has one area, "Walkable", bit 0.
    static constexpr int AllAreas = -1;
    /// How far above or below the surface a point still counts as standing on it.
    static constexpr float MaxHeightOffset = 2.0f;

    /// Fills `path` with the shortest way from `source` to `target` over the areas of `areaMask`.
    /// Complete when it reaches the target; partial when the target is off the mesh or out of reach
    /// (it then ends at the nearest reachable point); invalid, with no corners, when the source is
    /// off the mesh or no area is asked for. True for a complete or partial path.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
    /// The point of the mesh nearest to `source` within `maxDistance`; false (and `hit.hit` false) when
    /// there is none.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);

    /// Adds a surface; returns the handle that removes it.
    static int AddNavMeshData(NavMeshData data);
    /// Removes the surface; an unknown handle changes nothing.
    static void RemoveNavMeshData(int handle);
    /// Engine-internal: forgets every surface (a runtime reset).
    static void Reset();
};

}  // namespace Engine
