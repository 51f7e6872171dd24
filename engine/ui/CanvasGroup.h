#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Fades and switches a UI subtree: its alpha multiplies the children's, and its flags stop
/// interaction and raycast hits below it unless a group further down ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value < 0 ? 0 : value > 1 ? 1 : value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    /// Whether the enabled groups on the object and above it let raycasts hit it.
    static bool AllowsRaycasts(const GameObject* object);
    /// Whether the enabled groups on the object and above it let it be interacted with.
    static bool AllowsInteraction(const GameObject* object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine
