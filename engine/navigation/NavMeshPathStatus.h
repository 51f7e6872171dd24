#pragma once

namespace Engine {

/// How far a path query got.
enum class NavMeshPathStatus {
    /// The path ends at the target.
    PathComplete = 0,
    /// The path ends at the reachable point nearest to the target.
    PathPartial = 1,
    /// No path: the start is off the mesh or no area was asked for.
    PathInvalid = 2,
};

}  // namespace Engine
