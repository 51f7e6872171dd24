#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine {

/// A mesh asset. Meshes carry no geometry here; only their names and lives matter.
class Mesh : public Object {
public:
    explicit Mesh(std::string name) : Object(std::move(name)) {}
    /// Destroys the asset at once: every filter that shares it reads it as gone.
    void Destroy() { MarkDestroyed(); }
};

}  // namespace Engine
