#pragma once

#include <string>

#include "common/camera/ICameraShake.h"
#include "engine/scene/Behaviour.h"

/// Plays named shake effects on the game's active camera.
class CameraShake : public Engine::Behaviour, public ICameraShake {
public:
    /// Plays the effect of that name from the shake database on the session's active camera, or on
    /// the scene's saga map camera while no session runs. A name missing from the database is an
    /// InvalidOperationException and nothing moves; a camera that cannot shake is left alone.
    void Shake(const std::string& name) override;
};
