#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/IDisplayable.h"
#include "ui/kit/sorting_order/CanvasId.h"
#include "ui/kit/sorting_order/CanvasSortingOrder.h"

/// The pointing hand on a world-space canvas: the idle hints and the scripted tutorials place it over
/// their target; it faces the game's active camera, turned by an extra rotation.
class TutorialHand final : public Engine::Behaviour, public IDisplayable {
public:
    /// A hand under `parent`: a world-space canvas of one unit on the layer (the world UI layer unless
    /// told) with the hand's picture, switched off until it is shown.
    static TutorialHand* Build(Engine::Transform* parent, CanvasId layer = CanvasId::WorldSpaceUI);
    /// Fills the canvas, the rectangle and the sorting order from the hand's own object, as the scene's
    /// set-up does once.
    void SetUp();

    /// Switches the hand's object on; it then faces the camera.
    void Show() override;
    /// Switches the hand's object off.
    void Hide() override;
    /// Puts the hand at the world position.
    void PlacePointer(Engine::Vector3 position);
    /// Puts the hand at the world position plus the offset.
    void PlacePointer(Engine::Vector3 position, Engine::Vector3 offset);
    /// Puts the hand's canvas on that layer, then at the position plus the offset.
    void PlacePointer(Engine::Vector3 position, Engine::Vector3 offset, CanvasId canvasId);
    /// The next facing turns the hand a quarter to the right.
    void RotateToRight();
    /// The next facing turns the hand over to the left.
    void RotateToLeft();
    /// Drops the extra rotation and faces the camera at once.
    void ResetAdditionalRotation();
    /// Binds the canvas to the active camera and faces it.
    void UpdateCamera();
    /// Binds the canvas to that camera (one that draws another scene, such as the saga map's) and faces
    /// it; null changes nothing.
    void UpdateCamera(Engine::Camera* camera);
    /// Faces the last camera seen, turned by the extra rotation.
    void UpdateRotation();

    /// The extra rotation, Euler angles in degrees.
    Engine::Vector3 AdditionalRotation() const { return additionalRotation; }
    /// The facing of the camera last bound, Euler angles in degrees.
    Engine::Vector3 LastCameraRotation() const { return lastCameraRotation; }

protected:
    void OnEnable() override { UpdateCamera(); }

private:
    Engine::Transform* Target() const;

    Engine::Weak<Engine::Canvas> canvas;
    Engine::Weak<Engine::RectTransform> rectTransform;
    Engine::Weak<CanvasSortingOrder> sortingOrder;
    Engine::Vector3 additionalRotation{};
    Engine::Vector3 lastCameraRotation{};
};
