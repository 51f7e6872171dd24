#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

/// Two scene objects of which exactly one is shown.
struct ToggleableAsset {
    Engine::Weak<Engine::GameObject> enabledAsset;
    Engine::Weak<Engine::GameObject> disabledAsset;

    /// Shows the enabled object and hides the disabled one when active, the reverse otherwise.
    void Toggle(bool active) const;
};
