#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Event.h"

/// A game camera that screen roots can be drawn by.
class ICamera {
public:
    virtual ~ICamera() = default;
    /// The engine camera that draws the game.
    virtual Engine::Camera* Camera() const = 0;
    /// Raised with the new near clip distance whenever the camera changes it.
    virtual Engine::Event<float>& OnNearClipChange() = 0;
};
