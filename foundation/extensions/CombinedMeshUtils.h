#pragma once

#include "engine/scene/Transform.h"

/// Releases the meshes that mesh combining generated at run time.
class CombinedMeshUtils {
public:
    /// Below `root`, depth first and in child order: destroys at once every mesh asset whose name
    /// starts with "Combined" (the asset itself, so every user of it loses it).
    static void UnloadCombinedMeshes(const Engine::Transform& root);
};
