/*
 * Finds a named descendant by recursing through the transform children.
 */
#include "foundation/extensions/TransformExtensions.h"

#include "engine/scene/GameObject.h"

Engine::Transform* TransformExtensions::FindChildRecursive(const std::string& name,
                                                           const Engine::Transform& parent) {
    for (Engine::Transform* child : parent.Children()) {
        if (child->GetGameObject()->Name() == name)
            return child;
        // The whole subtree of a child is searched before its next sibling, so a deeper match can
        // win over a shallower one.
        if (Engine::Transform* found = FindChildRecursive(name, *child))
            return found;
    }
    return nullptr;
}
