#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds the mesh asset a scene object shows; several filters may share one mesh.
class MeshFilter : public Component {
public:
    /// The shared mesh asset; null when there is none or it has been destroyed.
    Mesh* SharedMesh() const { return mesh && !mesh->IsDestroyed() ? mesh.get() : nullptr; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

private:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace Engine
