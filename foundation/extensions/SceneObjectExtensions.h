#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

/// Questions about scene objects.
class SceneObjectExtensions {
public:
    /// True when the object belongs to no loaded scene (its scene has no root objects, or it has no
    /// scene): a template rather than a live object.
    static bool IsTemplate(const Engine::GameObject& gameObject) {
        const Engine::Scene* scene = gameObject.GetScene();
        return scene == nullptr || scene->RootCount() == 0;
    }
};
