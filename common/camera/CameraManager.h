#pragma once

#include "common/camera/ICameraManager.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class ContentFitterCamera;

/// Makes the session's restaurant camera from its template, relays its near-clip changes and carries
/// the application's audio listener on it while it lives.
class CameraManager final : public ICameraManager {
public:
    /// The template of the restaurant camera.
    static constexpr const char* MAIN_CAMERA = "Cameras/MainCamera";

    /// The camera is built under `parent` (the session's object); `audioListener` is the application's
    /// listener, moved onto the camera while it lives (null when there is none).
    CameraManager(Engine::Transform* parent, Engine::Component* audioListener);
    ~CameraManager() override;
    CameraManager(const CameraManager&) = delete;
    CameraManager& operator=(const CameraManager&) = delete;

    Engine::Event<float>& OnNearClipChange() override { return nearClipChange; }
    ICamera* ActiveCamera() const override;

    /// Instantiates MAIN_CAMERA under the parent, subscribes to its near-clip changes, disables drag
    /// and re-parents the audio listener under the engine camera, keeping its local placement. A
    /// template without a ContentFitterCamera is an InvalidOperationException.
    void Initialize() override;
    void EnableDrag() override;
    void DisableDrag() override;
    void SetCameraViewContent(CameraViewContent& content) override;
    /// Detaches the audio listener (no parent), unsubscribes from the camera and disposes it. Once only.
    void Dispose() override;

private:
    void HandleNearClipChange(float nearClip);
    void SetDragEnabled(bool enabled);

    Engine::Weak<Engine::Transform> parent;
    Engine::Weak<Engine::Component> audioListener;
    Engine::Weak<ContentFitterCamera> activeCamera;
    Engine::Event<float> nearClipChange;
    bool disposed = false;
};
