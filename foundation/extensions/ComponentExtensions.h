#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

/// Scene-object switches reached through any component.
class ComponentExtensions {
public:
    /// Switches the scene object that owns the component on or off.
    static void SetActive(Engine::Component& component, bool active) {
        component.GetGameObject()->SetActive(active);
    }
};
