/*
 * Lays the component's local rectangles onto the ground and registers them with the navigation
 * mesh while it is enabled. A `handle` of 0 means nothing is registered, so SetAreas before
 * enabling only stores the rectangles, and OnDestroy after OnDisable removes nothing twice.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

void NavMeshSurface::SetAreas(std::vector<Rect> walkableRects, std::vector<Rect> obstacleRects) {
    walkable = std::move(walkableRects);
    obstacles = std::move(obstacleRects);
    if (handle != 0) {
        RemoveFromMesh();
        AddToMesh();
    }
}

void NavMeshSurface::OnEnable() {
    AddToMesh();
}

void NavMeshSurface::OnDisable() {
    RemoveFromMesh();
}

void NavMeshSurface::OnDestroy() {
    RemoveFromMesh();
}

void NavMeshSurface::AddToMesh() {
    NavMeshData data;
    // The transform is read only while adding, so a later move needs a new add to reach the mesh.
    data.height = GetTransform()->Position().y;
    for (const Rect& r : walkable)
        data.walkable.push_back(ToGround(r));
    for (const Rect& r : obstacles)
        data.obstacles.push_back(ToGround(r));
    handle = NavMesh::AddNavMeshData(std::move(data));
}

void NavMeshSurface::RemoveFromMesh() {
    if (handle == 0)
        return;
    NavMesh::RemoveNavMeshData(handle);
    handle = 0;
}

Rect NavMeshSurface::ToGround(const Rect& local) const {
    const Vector3 a = GetTransform()->TransformPoint({local.XMin(), local.YMin(), 0});
    const Vector3 b = GetTransform()->TransformPoint({local.XMax(), local.YMax(), 0});
    // A turn can swap the corners' order: x from 3 to 1 still gives a left edge of 1 and a width
    // of 2.
    const float x = std::min(a.x, b.x), z = std::min(a.z, b.z);
    return {x, z, std::fabs(b.x - a.x), std::fabs(b.z - a.z)};
}

}  // namespace Engine
