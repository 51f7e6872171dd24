#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

/// Searches in a loaded scene.
class SceneExtensions {
public:
    /// The first component of type T found under the scene's root objects, taken in the scene's root
    /// order, each searched with its active children; null when there is none.
    template <class T>
    static T* FindRootObjectOfType(const Engine::Scene& scene) {
        for (Engine::GameObject* root : scene.GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>())
                return found;
        }
        return nullptr;
    }
};
