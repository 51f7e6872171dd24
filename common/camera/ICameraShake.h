#pragma once

#include <string>

/// Plays named camera shake effects.
class ICameraShake {
public:
    virtual ~ICameraShake() = default;
    /// Plays the effect of that name on the game's camera.
    virtual void Shake(const std::string& name) = 0;
};
