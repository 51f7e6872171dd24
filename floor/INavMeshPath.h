#pragma once

/// A reusable path buffer.
class INavMeshPath {
public:
    virtual ~INavMeshPath() = default;
};
