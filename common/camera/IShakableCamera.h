#pragma once

class ShakeIn2D;

/// A game camera that a shake moves.
class IShakableCamera {
public:
    virtual ~IShakableCamera() = default;
    /// The shake that moves this camera.
    virtual ShakeIn2D* Shake() const = 0;
};
