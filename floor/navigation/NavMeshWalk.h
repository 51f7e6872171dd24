#pragma once

#include <span>

#include "engine/math/Vector.h"
#include "floor/navigation/INavMesh.h"
#include "floor/navigation/INavMeshPath.h"

/// The path queries every walking agent makes: snapping to the mesh and filling a corner buffer.
namespace NavMeshWalk {

/// How far from the mesh a point may lie and still snap onto it.
inline constexpr float SampleDistance = 10.0f;

/// The mesh point nearest to `point` within SampleDistance; `point` itself, with a logged error, when
/// there is none.
Engine::Vector3 Sample(INavMesh& navMesh, Engine::Vector3 point);

/// Asks the mesh for a path from `from` to `to` (both already snapped) into `path`, logging a failed
/// query, and copies its corners into `corners`; returns how many it copied.
int FillPath(INavMesh& navMesh, INavMeshPath& path, Engine::Vector3 from, Engine::Vector3 to,
             std::span<Engine::Vector3> corners);

}  // namespace NavMeshWalk
