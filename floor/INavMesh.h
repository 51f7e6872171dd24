#pragma once

/// The walkable area.
class INavMesh {
public:
    virtual ~INavMesh() = default;
};
