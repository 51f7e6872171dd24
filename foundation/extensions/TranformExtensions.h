#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

/// Scene-object switches reached through a transform.
class TranformExtensions {
public:
    /// Switches the scene object of the transform on or off.
    static void SetActive(Engine::Transform& transform, bool value) {
        transform.GetGameObject()->SetActive(value);
    }
};
