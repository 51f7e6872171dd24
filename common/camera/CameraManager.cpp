/*
 * Looks after one camera from Initialize to Dispose and forwards drag and content requests to it.
 * Requests are checked against the camera's actual type and do nothing when it is gone or of
 * another kind.
 */
#include "common/camera/CameraManager.h"

#include "common/camera/CameraDrag.h"
#include "common/camera/ContentFitterCamera.h"
#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

CameraManager::CameraManager(Engine::Transform* parent, Engine::Component* audioListener)
    : parent(parent), audioListener(audioListener) {}

CameraManager::~CameraManager() {
    Dispose();
}

ICamera* CameraManager::ActiveCamera() const {
    return activeCamera.Get();
}

void CameraManager::Initialize() {
    Engine::GameObject* made = Engine::Resources::Instantiate(MAIN_CAMERA, parent.Get());
    auto* camera = made->GetComponent<ContentFitterCamera>();
    if (camera == nullptr) {
        // Removes the new object before throwing, so a failed call leaves no stray camera in the
        // scene.
        Engine::GameObject::Destroy(made);
        throw Engine::InvalidOperationException(std::string("The template \"") + MAIN_CAMERA +
                                                "\" has no ContentFitterCamera.");
    }
    activeCamera = camera;
    camera->OnNearClipChange().Add(this, &CameraManager::HandleNearClipChange);
    // Has to follow the assignment to activeCamera, through which the drag is reached.
    DisableDrag();
    Engine::Component* listener = audioListener.Get();
    Engine::Camera* engineCamera = camera->Camera();
    if (listener != nullptr && engineCamera != nullptr)
        listener->GetTransform()->SetParent(engineCamera->GetTransform(), false);
}

void CameraManager::HandleNearClipChange(float nearClip) {
    nearClipChange.Invoke(nearClip);
}

void CameraManager::SetDragEnabled(bool enabled) {
    if (auto* drag = dynamic_cast<CameraDrag*>(ActiveCamera()))
        drag->SetEnabled(enabled);
}

void CameraManager::EnableDrag() {
    SetDragEnabled(true);
}

void CameraManager::DisableDrag() {
    SetDragEnabled(false);
}

void CameraManager::SetCameraViewContent(CameraViewContent& content) {
    if (auto* fitter = dynamic_cast<ContentFitterCamera*>(ActiveCamera()))
        fitter->SetViewContent(content);
}

void CameraManager::Dispose() {
    // The destructor calls this again after an explicit Dispose, and the flag makes that second
    // call do nothing.
    if (disposed)
        return;
    disposed = true;
    // The listener belongs to the application, so it must leave the camera's hierarchy before the
    // camera is disposed, or it could be destroyed with it.
    if (Engine::Component* listener = audioListener.Get())
        listener->GetTransform()->SetParent(nullptr);
    if (ContentFitterCamera* camera = activeCamera.Get()) {
        camera->OnNearClipChange().Remove(this, &CameraManager::HandleNearClipChange);
        camera->Dispose();
    }
    activeCamera.Reset();
}
