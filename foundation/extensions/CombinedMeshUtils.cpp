/*
 * Walks a transform hierarchy recursively and destroys meshes chosen by name prefix; the starting
 * transform's own mesh is not examined.
 */
#include "foundation/extensions/CombinedMeshUtils.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

void CombinedMeshUtils::UnloadCombinedMeshes(const Engine::Transform& root) {
    const int count = root.ChildCount();
    // The live count is checked again so that GetChild stays in range if children disappear during
    // the walk.
    for (int i = 0; i < count && i < root.ChildCount(); ++i) {
        const Engine::Transform* child = root.GetChild(i);
        if (const auto* filter = child->GetGameObject()->GetComponent<Engine::MeshFilter>()) {
            Engine::Mesh* mesh = filter->SharedMesh();
            if (mesh != nullptr && mesh->Name().starts_with("Combined"))
                mesh->Destroy();
        }
        UnloadCombinedMeshes(*child);
    }
}
