#pragma once

#include "common/camera/CameraViewContent.h"
#include "common/camera/IShakableCamera.h"
#include "common/camera/ShakeIn2D.h"
#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "ui/kit/session/ICamera.h"

/// The restaurant's camera rig: given the gameplay content, it sizes and places its engine camera so
/// that the content fills the screen's safe area.
///
/// An orthographic camera must look down at the ground (its pitch between 0° and 180°); the content
/// is flat ground seen from that pitch. A perspective camera frames the content's box from straight
/// behind without moving the rig.
class ContentFitterCamera : public Engine::Behaviour, public ICamera, public IShakableCamera {
public:
    Engine::Camera* Camera() const override { return camera.Get(); }
    Engine::Event<float>& OnNearClipChange() override { return nearClipChange; }
    ShakeIn2D* Shake() const override { return shake.Get(); }

    /// Fits the camera to the content and raises OnNearClipChange with the camera's near clip.
    ///
    /// Orthographic: the content's depth as seen by the tilted camera and its width are scaled to
    /// the largest size that fits inside the safe area; the content's near edge sits on the safe
    /// area's bottom and it is centred across the safe area. The rig moves onto the resulting target
    /// and the camera stands back along the rig's forward axis.
    void SetViewContent(CameraViewContent& content);
    /// Destroys the rig's object.
    void Dispose();

    /// Template data: the shake of the rig.
    void SetShake(ShakeIn2D* value) { shake = value; }

protected:
    void Awake() override;

private:
    void FitOrthographic(Engine::Camera& engineCamera, const Engine::Bounds& bounds);
    void FitPerspective(Engine::Camera& engineCamera, const Engine::Bounds& bounds);

    Engine::Event<float> nearClipChange;
    Engine::Weak<ShakeIn2D> shake;
    Engine::Weak<Engine::Camera> camera;
    bool disposed = false;
};
