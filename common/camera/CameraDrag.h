#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/camera/CameraZoomProperties.h"
#include "common/camera/ICameraBounds.h"
#include "common/camera/ICameraInputHandler.h"
#include "common/camera/IShakableCamera.h"
#include "common/camera/ShakeIn2D.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Plane.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/controls/IDraggableCamera.h"
#include "ui/kit/input/QuorvaneInputModule.h"
#include "ui/kit/session/ICamera.h"

/// The saga map's camera rig: one finger drags it over the ground plane (y = 0) with release
/// inertia and an elastic edge, two fingers pinch-zoom it along curves that move, tilt and widen the
/// child camera together. Scripted sequences animate it to positions or let it follow a target.
///
/// Touches that start over an object on a blocking layer ("UI") start neither a drag nor a zoom.
/// Inertia, animation and following run on real time, so they go on while the game is paused.
/// Set the template data while the rig's object is inactive: the creation step reads it.
class CameraDrag : public CoroutineRunnerBehaviour,
                   public ICamera,
                   public IShakableCamera,
                   public IDraggableCamera {
public:
    ~CameraDrag() override;

    /// The touches every rig reads; the device's touches unless replaced.
    static ICameraInputHandler& InputHandler();
    static void SetInputHandler(std::unique_ptr<ICameraInputHandler> handler);

    /// Raised with the rig's position after every drag step and every SetPosition.
    Engine::Event<const Engine::Vector3&>& OnDrag() { return drag; }

    Engine::Camera* Camera() const override { return camera.Get(); }
    /// The rig's shake; null until one is set.
    ShakeIn2D* Shake() const override { return shake.Get(); }
    void SetShake(ShakeIn2D* value) { shake = value; }
    /// Never raised: the rig does not change its near clip plane.
    Engine::Event<float>& OnNearClipChange() override { return nearClipChange; }
    bool DragEnabled() const override { return Enabled(); }
    void SetDragEnabled(bool value) override { SetEnabled(value); }

    /// The layers whose objects block touches.
    int BlockingLayer() const { return blockingLayer; }
    void SetBlockingLayer(int mask) { blockingLayer = mask; }

    /// Keeps the bounds and has them refreshed.
    void SetBounds(ICameraBounds* bounds);
    ICameraBounds* Bounds() const { return bounds; }
    /// The camera's local z on the zoom curve.
    float CurrentZoom() const { return currentZoom; }

    /// Moves the rig (limited to the bounds when asked; they must be set then), stops the inertia
    /// and raises OnDrag.
    void SetPosition(const Engine::Vector3& position, bool clamp);
    void MoveToInitialPosition() { SetPosition(initialPosition, true); }
    /// Places the camera on the zoom curves at the zoom (a local z), limited to the curve's ends.
    void SetZoom(float zoom, bool clamp);
    void ResetZoom() { SetZoom(cameraInitialPosition.z, true); }

    /// Glides to the position over `duration` seconds (eased), optionally zooming too; the drag is
    /// off meanwhile and back on at the end when asked, then the callback runs. A new glide replaces
    /// a running one; an inactive rig jumps there at once without the callback.
    void AnimateToPosition(const Engine::Vector3& position, bool enableDragOnEnd, float duration,
                           std::function<void()> callback, std::optional<float> zoom = std::nullopt);
    /// The same to the local z, keeping x and y.
    void AnimateToPosition(float z, bool enableDragOnEnd, float duration, std::function<void()> callback);
    /// Follows the target smoothly after each frame's end until the rig is enabled again or the
    /// target is gone.
    void FollowTarget(Engine::Transform* target, float smoothTime);
    /// Switches the drag on or off and stops any animation or following.
    void StopAnimating(bool enableDrag);

    /// The ground z under the screen centre minus the ground z under the bottom centre.
    float GetCameraHalfScreenOffset() const;
    /// The ground point under the viewport point.
    Engine::Vector3 GetScreenPointToWorldPlanePosition(const Engine::Vector3& viewportPoint) const;

    /// Destroys the rig's object.
    void Dispose();

    /// Template data.
    void SetCameraObject(Engine::Camera* value) { camera = value; }
    void SetZoomProperties(CameraZoomProperties value) { zoomProperties = std::move(value); }
    void SetZoomSensitivity(float value) { zoomSensitivity = value; }
    void SetFriction(float value) { friction = value; }
    void SetElasticity(float value) { elasticity = value; }
    Engine::Vector3 ReleaseVelocity() const { return releaseVelocity; }
    bool Dragging() const { return dragging; }
    bool Zooming() const { return zooming; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    virtual void OnRelease();
    virtual void OnPress(const Engine::Vector2& position);
    virtual void OnZoomStart(const Engine::Vector2& p0, const Engine::Vector2& p1);
    virtual void OnZoomEnd();
    virtual void Inertia();
    virtual void SetCameraBlockingLayer();

private:
    void FollowPointer(const Engine::Vector2& position);
    void HandleZoom(const Engine::Vector2& p0, const Engine::Vector2& p1);
    bool IsValid(const Engine::Touch& touch);
    Engine::Vector3 GroundPoint(const Engine::Vector2& screenPoint) const;
    Engine::Vector3 Clamped(const Engine::Vector3& position) const;
    Engine::Routine AnimateRoutine(Engine::Vector3 target, bool enableDragOnEnd, float duration,
                                   std::function<void()> callback, std::optional<float> zoom);
    Engine::Routine FollowRoutine(Engine::Weak<Engine::Transform> target, float smoothTime);

    static inline std::unique_ptr<ICameraInputHandler> input;

    Engine::Event<const Engine::Vector3&> drag;
    Engine::Event<float> nearClipChange;
    Engine::Weak<Engine::Camera> camera;
    Engine::Weak<ShakeIn2D> shake;
    float friction = 0.9f;
    float elasticity = 0.06f;
    CameraZoomProperties zoomProperties;
    float zoomSensitivity = 1;
    ICameraBounds* bounds = nullptr;
    float currentZoom = 0;
    int blockingLayer = 0;
    std::unique_ptr<UniqueCoroutine> animate;
    Engine::Plane ground{Engine::Vector3::Up(), Engine::Vector3::Zero()};
    Engine::Vector3 initialPosition;
    Engine::Vector3 cameraInitialPosition;
    Engine::Vector3 releaseVelocity;
    Engine::Vector3 dragOrigin;
    Engine::Vector3 lastDragPosition;
    float lastZoomPosition = 0;
    float lastZoomDistance = 0;
    bool zooming = false;
    bool dragging = false;
    float finalZoomSensitivity = 0;
    Engine::Weak<Quorvane::EventSystems::QuorvaneInputModule> inputModule;
};
