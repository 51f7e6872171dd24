#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/session/ICamera.h"

/// A screen root drawn by a game camera: its canvas takes the camera and sits just beyond the
/// camera's near clip plane, following every change of it.
class CameraUI : public Engine::Behaviour {
public:
    ~CameraUI() override;

    /// Binds the canvas to the camera: stops following the previous one, takes the camera's engine
    /// camera, puts the plane at its near clip distance + 1 and follows its near-clip changes.
    void SetCamera(ICamera* camera);
    /// Stops following the bound camera and forgets it.
    virtual void Dispose();

    /// The bound camera, or null.
    ICamera* BoundCamera() const;
    /// The canvas on the same object, taken when the component is created.
    Engine::Canvas* GetCanvas() const { return canvas.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    void HandleNearClipChange(float nearClip);
    bool CameraAlive() const;

    Engine::Weak<Engine::Canvas> canvas;
    ICamera* camera = nullptr;
    // The camera's life when it is an engine object, so a destroyed camera is not touched.
    std::shared_ptr<Engine::ObjectLife> cameraLife;
    std::optional<Engine::EventToken> nearClipListener;
};
