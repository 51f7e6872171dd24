/*
 * Turns touches into movement of the rig and zoom of its child camera. A press stores the grabbed
 * ground point, each following step moves the rig to keep that point under the finger, and the
 * release leaves a velocity that Inertia wears down. Scripted moves share one coroutine slot,
 * animate, and disable the rig while they run. Awake creates that slot, so it must have run before
 * such a move starts.
 */
#include "common/camera/CameraDrag.h"

#include <algorithm>

#include "common/camera/CameraTouchInputHandler.h"
#include "engine/app/Screen.h"
#include "engine/camera/SmoothDamp.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/input/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

CameraDrag::~CameraDrag() = default;

ICameraInputHandler& CameraDrag::InputHandler() {
    if (!input)
        input = std::make_unique<CameraTouchInputHandler>();
    return *input;
}

void CameraDrag::SetInputHandler(std::unique_ptr<ICameraInputHandler> handler) {
    input = std::move(handler);
}

void CameraDrag::Awake() {
    initialPosition = GetTransform()->Position();
    Engine::Camera* c = camera.Get();
    // Read before SetZoom below, which overwrites the child's local position; ResetZoom goes back
    // to this z.
    cameraInitialPosition = c ? c->GetTransform()->LocalPosition() : Engine::Vector3::Zero();
    animate = std::make_unique<UniqueCoroutine>(this);
    lastZoomPosition = cameraInitialPosition.z;
    SetCameraBlockingLayer();
    SetZoom(cameraInitialPosition.z, true);
}

void CameraDrag::OnEnable() {
    dragOrigin = Engine::Vector3::Zero();
    releaseVelocity = Engine::Vector3::Zero();
    dragging = false;
    const float shortest = static_cast<float>(std::min(Engine::Screen::height(), Engine::Screen::width()));
    // Dividing by the shorter screen side weakens a pinch per pixel on larger screens: sensitivity
    // 1 on 1920 x 1080 becomes 1/1080. A zero size gives 0 rather than a division by zero.
    finalZoomSensitivity = shortest > 0 ? zoomSensitivity * (1.0f / shortest) : 0.0f;
}

void CameraDrag::SetCameraBlockingLayer() {
    blockingLayer = Engine::LayerMask::GetMask("UI");
}

// The pointer is not owned, so the bounds must outlive their use here or be replaced with null,
// which lifts the limit.
void CameraDrag::SetBounds(ICameraBounds* value) {
    bounds = value;
    if (bounds != nullptr)
        bounds->RefreshBounds();
}

Engine::Vector3 CameraDrag::Clamped(const Engine::Vector3& position) const {
    return bounds != nullptr ? bounds->ClampToSafeArea(position) : position;
}

void CameraDrag::SetZoom(float zoom, bool clamp) {
    Engine::Camera* c = camera.Get();
    const float a = zoomProperties.positionZ.Evaluate(0);
    const float b = zoomProperties.positionZ.Evaluate(1);
    float t = Engine::Mathf::InverseLerp(a, b, zoom);
    if (clamp)
        t = Engine::Mathf::Clamp01(t);
    // Recomputed from t so that a clamped zoom is stored as reached, not as asked: with curve ends
    // at -10 and -30, a zoom of -40 gives t = 1 and -30.
    currentZoom = a + (b - a) * t;
    if (c == nullptr)
        return;
    c->SetFieldOfView(zoomProperties.fov.Evaluate(t));
    Engine::Transform* ct = c->GetTransform();
    ct->SetLocalRotation(Engine::Quaternion::Euler(zoomProperties.rotationX.Evaluate(t), 0, 0));
    ct->SetLocalPosition({0, zoomProperties.positionY.Evaluate(t), zoomProperties.positionZ.Evaluate(t)});
}

void CameraDrag::Update() {
    ICameraInputHandler& in = InputHandler();
    if (zooming && (in.TouchCount() < 2 || in.IsTouchEnd(in.GetTouch(1))))
        OnZoomEnd();
    const int count = in.TouchCount();
    if (count == 1) {
        const Engine::Touch t0 = in.GetTouch(0);
        if (in.IsTouchStart(t0) && IsValid(t0))
            OnPress(t0.position);
        else if (dragging && in.IsTouching(t0))
            FollowPointer(t0.position);
        return;
    }
    if (count == 2) {
        const Engine::Touch t0 = in.GetTouch(0);
        const Engine::Touch t1 = in.GetTouch(1);
        if (in.IsTouchStart(t1) && IsValid(t0) && IsValid(t1))
            OnZoomStart(t0.position, t1.position);
        else if (zooming && in.IsTouching(t0) && in.IsTouching(t1))
            HandleZoom(t0.position, t1.position);
        return;
    }
    if (dragging && in.IsTouchEnd(in.GetTouch(0)))
        OnRelease();
    Inertia();
}

bool CameraDrag::IsValid(const Engine::Touch& touch) {
    // Looked up again when the weak reference is empty; without a module no touch is valid, so
    // neither a drag nor a zoom can start.
    if (!inputModule) {
        Engine::EventSystem* system = Engine::EventSystem::current();
        inputModule =
            system ? dynamic_cast<Quorvane::EventSystems::QuorvaneInputModule*>(system->currentInputModule())
                   : nullptr;
    }
    Quorvane::EventSystems::QuorvaneInputModule* module = inputModule.Get();
    if (module == nullptr)
        return false;
    bool pressed = false, released = false;
    const Engine::PointerEventData* data = module->GetTouchEventData(touch, pressed, released);
    const Engine::GameObject* over = data ? data->pointerCurrentRaycast.GetGameObject() : nullptr;
    if (over == nullptr)
        return true;
    // Adding the object's layer bit changes the mask only if the layer is not in it: for mask 32,
    // layer 5 leaves 32 (blocked) and layer 0 gives 33 (valid).
    return blockingLayer != (blockingLayer | (1 << over->Layer()));
}

Engine::Vector3 CameraDrag::GroundPoint(const Engine::Vector2& screenPoint) const {
    const Engine::Camera* c = camera.Get();
    if (c == nullptr)
        return GetTransform()->Position();
    const Engine::Ray ray = c->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    float enter = 0;
    if (ground.Raycast(ray, enter))
        return ray.GetPoint(enter);
    return GetTransform()->Position();
}

void CameraDrag::OnPress(const Engine::Vector2& position) {
    lastDragPosition = GetTransform()->Position();
    releaseVelocity = Engine::Vector3::Zero();
    dragOrigin = GroundPoint(position);
    dragging = true;
}

void CameraDrag::FollowPointer(const Engine::Vector2& position) {
    const Engine::Vector3 under = GroundPoint(position);
    const Engine::Vector3 current = GetTransform()->Position();
    lastDragPosition = current;
    // Shifts the rig by the grabbed point minus the point now under the finger: grabbed x 4, now
    // 6, rig at 10 gives 8. Unless the bounds cut the step short, this brings the grabbed point
    // back under the finger, so dragOrigin needs no update.
    const Engine::Vector3 next = Clamped(dragOrigin - under + current);
    GetTransform()->SetPosition(next);
    drag.Invoke(next);
}

void CameraDrag::OnRelease() {
    const float dt = Engine::Time::unscaledDeltaTime();
    const Engine::Vector3 p = GetTransform()->Position();
    // A zero time step leaves the zero velocity set in OnPress; otherwise a last step of 0.5 in
    // 0.02 s gives 25 units per second.
    if (dt > 0) {
        releaseVelocity.x = (p.x - lastDragPosition.x) / dt;
        releaseVelocity.z = (p.z - lastDragPosition.z) / dt;
    }
    dragOrigin = Engine::Vector3::Zero();
    dragging = false;
}

void CameraDrag::Inertia() {
    if (releaseVelocity == Engine::Vector3::Zero())
        return;
    Engine::Transform* t = GetTransform();
    t->Translate(releaseVelocity * Engine::Time::unscaledDeltaTime());
    // Friction works per call: at 0.9 a speed of 10 becomes 9, then 8.1. The share added after the
    // clamp may carry the rig past the edge, here by 9 * 0.06 = 0.54, and shrinks with the speed,
    // which brings it back.
    releaseVelocity = releaseVelocity * friction;
    t->SetPosition(Clamped(t->Position()) + releaseVelocity * elasticity);
}

void CameraDrag::OnZoomStart(const Engine::Vector2& p0, const Engine::Vector2& p1) {
    // Squared distance, the same measure as in HandleZoom, where widening from 100 to 110 pixels
    // counts as 12100 - 10000 = 2100.
    lastZoomDistance = (p0 - p1).SqrMagnitude();
    zooming = true;
}

void CameraDrag::HandleZoom(const Engine::Vector2& p0, const Engine::Vector2& p1) {
    const float distance = (p0 - p1).SqrMagnitude();
    SetZoom(currentZoom + (distance - lastZoomDistance) * finalZoomSensitivity, true);
    // The pinched zoom is remembered apart from scripted ones, so AnimateRoutine can return to it
    // when given no zoom.
    lastZoomPosition = currentZoom;
    lastZoomDistance = distance;
}

void CameraDrag::OnZoomEnd() {
    zooming = false;
    // A finger left on the screen must start a new touch to drag, since dragOrigin dates from
    // before the pinch.
    dragging = false;
}

void CameraDrag::SetPosition(const Engine::Vector3& position, bool clamp) {
    if (clamp && bounds == nullptr)
        throw Engine::InvalidOperationException("The camera bounds are not set.");
    const Engine::Vector3 next = clamp ? Clamped(position) : position;
    GetTransform()->SetPosition(next);
    releaseVelocity = Engine::Vector3::Zero();
    drag.Invoke(next);
}

void CameraDrag::AnimateToPosition(const Engine::Vector3& position, bool enableDragOnEnd, float duration,
                                   std::function<void()> callback, std::optional<float> zoom) {
    if (!GetGameObject()->ActiveInHierarchy()) {
        // The jump ignores the bounds and leaves the zoom and the enabled state as they were.
        SetPosition(position, false);
        return;
    }
    animate->Start(AnimateRoutine(position, enableDragOnEnd, duration, std::move(callback), zoom));
}

void CameraDrag::AnimateToPosition(float z, bool enableDragOnEnd, float duration,
                                   std::function<void()> callback) {
    const Engine::Vector3 p = GetTransform()->Position();
    AnimateToPosition({p.x, p.y, z}, enableDragOnEnd, duration, std::move(callback));
}

Engine::Routine CameraDrag::AnimateRoutine(Engine::Vector3 target, bool enableDragOnEnd, float duration,
                                           std::function<void()> callback, std::optional<float> zoom) {
    SetEnabled(false);
    const Engine::Vector3 start = GetTransform()->Position();
    const Engine::Camera* c = camera.Get();
    const float zoomStart = c ? c->GetTransform()->LocalPosition().z : currentZoom;
    const float zoomTarget = zoom ? *zoom : lastZoomPosition;
    float u = 0;
    while (u < 1) {
        // Smoothstep, slow at both ends: u = 0.25 gives 0.15625 and u = 0.5 gives 0.5.
        const float eased = Engine::Mathf::Clamp01(u * u * (3 - 2 * u));
        SetPosition(start + (target - start) * eased, true);
        SetZoom(zoomStart + (zoomTarget - zoomStart) * eased, false);
        // A zero duration makes u infinite or NaN, and either one ends the loop after one pass.
        u += Engine::Time::unscaledDeltaTime() / duration;
        co_yield nullptr;
    }
    SetPosition(target, true);
    SetEnabled(enableDragOnEnd);
    if (callback)
        callback();
}

void CameraDrag::FollowTarget(Engine::Transform* target, float smoothTime) {
    animate->Start(FollowRoutine(target, smoothTime));
}

Engine::Routine CameraDrag::FollowRoutine(Engine::Weak<Engine::Transform> target, float smoothTime) {
    Engine::Vector3 velocity = Engine::Vector3::Zero();
    SetEnabled(false);
    while (true) {
        co_yield Engine::WaitForEndOfFrame{};
        // The target may be destroyed during the wait, so it is read again after each one.
        // Enabling the rig elsewhere is the signal to stop.
        Engine::Transform* followed = target.Get();
        if (Enabled() || followed == nullptr)
            co_return;
        Engine::Transform* t = GetTransform();
        t->SetPosition(Engine::SmoothDamp::Damp(t->Position(), followed->Position(), velocity, smoothTime,
                                                Engine::Time::unscaledDeltaTime()));
    }
}

void CameraDrag::StopAnimating(bool enableDrag) {
    SetEnabled(enableDrag);
    animate->Stop();
}

float CameraDrag::GetCameraHalfScreenOffset() const {
    const float halfWidth = static_cast<float>(Engine::Screen::width() / 2);
    const float halfHeight = static_cast<float>(Engine::Screen::height() / 2);
    return GroundPoint({halfWidth, halfHeight}).z - GroundPoint({halfWidth, 0}).z;
}

Engine::Vector3 CameraDrag::GetScreenPointToWorldPlanePosition(const Engine::Vector3& viewportPoint) const {
    const Engine::Camera* c = camera.Get();
    if (c == nullptr)
        return GetTransform()->Position();
    const Engine::Ray ray = c->ViewportPointToRay(viewportPoint);
    float enter = 0;
    ground.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

void CameraDrag::Dispose() {
    Engine::GameObject::Destroy(GetGameObject());
}
