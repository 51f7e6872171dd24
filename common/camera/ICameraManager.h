#pragma once

#include "common/camera/CameraViewContent.h"
#include "engine/core/Event.h"
#include "ui/kit/session/ICamera.h"

/// The owner of the session's active game camera.
class ICameraManager {
public:
    virtual ~ICameraManager() = default;

    /// Raised with the active camera's new near clip distance whenever it changes.
    virtual Engine::Event<float>& OnNearClipChange() = 0;
    /// The camera the game draws with; null before Initialize and after Dispose.
    virtual ICamera* ActiveCamera() const = 0;

    /// Builds the active camera under the session's object and moves the audio listener onto it.
    virtual void Initialize() = 0;
    /// Lets the player drag the active camera, when it is a draggable one.
    virtual void EnableDrag() = 0;
    /// Stops the player dragging the active camera, when it is a draggable one.
    virtual void DisableDrag() = 0;
    /// Fits the active camera to the content, when it is a fitting one.
    virtual void SetCameraViewContent(CameraViewContent& content) = 0;
    /// Detaches the audio listener and disposes the active camera.
    virtual void Dispose() = 0;
};
