#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// A scene's walkable area. Its rectangles are in the object's local x–y plane; while the component is
/// enabled, they are laid through its transform onto the ground and added to the navigation mesh.
/// The transform should keep them axis-aligned on the ground (a turn about the vertical axis by a
/// multiple of 90 degrees, or the flat turn of a map root).
class NavMeshSurface : public Behaviour {
public:
    /// Sets the floor and the obstacles standing on it; an enabled surface is rebuilt at once.
    void SetAreas(std::vector<Rect> walkableRects, std::vector<Rect> obstacleRects);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AddToMesh();
    void RemoveFromMesh();
    Rect ToGround(const Rect& local) const;

    std::vector<Rect> walkable;
    std::vector<Rect> obstacles;
    int handle = 0;
};

}  // namespace Engine
