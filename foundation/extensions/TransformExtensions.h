#pragma once

#include <string>

#include "engine/scene/Transform.h"

/// Searches in the transform hierarchy.
class TransformExtensions {
public:
    /// The first descendant of `parent` (itself excluded) named exactly `name`, searched depth first
    /// in pre-order; null when there is none.
    static Engine::Transform* FindChildRecursive(const std::string& name, const Engine::Transform& parent);
};
