#pragma once

#include "engine/camera/AnimationCurve.h"

/// How zoom 0..1 moves, tilts and widens the engine camera of a dragged rig.
struct CameraZoomProperties {
    /// The camera's local z.
    Engine::AnimationCurve positionZ;
    /// The camera's local y.
    Engine::AnimationCurve positionY;
    /// The field of view in degrees.
    Engine::AnimationCurve fov;
    /// The tilt about x in degrees.
    Engine::AnimationCurve rotationX;
};
