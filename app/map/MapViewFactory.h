#pragma once

/// Kept for the map's factories' symmetry: the world view comes with the gameplay scene.
class MapViewFactory {
public:
    /// Does nothing.
    void Create() {}
};
