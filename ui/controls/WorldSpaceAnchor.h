#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/WorldSpaceAnchorManager.h"

/// Keeps a screen element over a point of the world: each frame after the updates it projects the
/// point through its camera and places the element there, or parks it off screen while the point
/// is out of the screen, reporting each change once.
class WorldSpaceAnchor : public Engine::Behaviour {
public:
    /// Raised with true when the point leaves the screen, false when it returns.
    Engine::Event<bool>& OnOutOfScreenBounds() { return outOfScreenBounds; }

    /// Added to the pivot's position.
    Engine::Vector3 Offset;

    /// Follows the pivot; a missing pivot logs a warning and destroys the anchor's object.
    void SetPivot(Engine::Transform* pivot);
    /// Forgets the pivot and destroys the anchor's object.
    void RemovePivot();
    /// The point followed, or null.
    Engine::Transform* Pivot() const { return pivot.Get(); }
    /// Projects through this camera from now on, whatever the session's camera.
    void SetCustomCamera(Engine::Camera* camera);
    Engine::Camera* GetCamera() const { return camera.Get(); }
    /// Whether the live pivot position is followed; switching stores the current one first, so
    /// switching to static freezes the element where the pivot is now.
    bool IsDynamicPivot() const { return isDynamicPivot; }
    void SetIsDynamicPivot(bool value);
    /// The pivot's position plus Offset.
    Engine::Vector3 DynamicPivotPosition() const;

    /// Template data.
    void SetCulling(bool vertical, bool horizontal);
    void SetOutOfBoundsPosition(const Engine::Vector3& value) { outOfBounds = value; }

    /// Places the element for this frame.
    void FollowPivot();
    /// Takes its rectangle, canvas and camera and stores the pivot's position.
    void Setup();

protected:
    void Awake() override { Setup(); }
    void OnEnable() override;
    void Start() override { FollowPivot(); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    // What a placement depends on; equal values place the element where it is. The element's world
    // version stands for its own placement and every one above it (their scales included).
    struct FollowInputs {
        Engine::Vector3 world;
        const Engine::Camera* camera = nullptr;
        std::uint64_t cameraVersion = 0;
        bool orthographic = false;
        float orthographicSize = 0, fieldOfView = 0;
        int screenWidth = 0, screenHeight = 0;
        std::uint64_t ownVersion = 0;
        Engine::Rect ownRect, parentRect;
        Engine::Vector2 pivot, anchorMin, anchorMax;
        bool verticalCull = false, horizontalCull = false;
        Engine::Vector3 outOfBounds;
        float widthRatio = 0, heightRatio = 0;
        Engine::Vector2 sizeFactor;
        bool operator==(const FollowInputs&) const = default;
    };
    FollowInputs CurrentInputs(const Engine::Camera& camera, const Engine::RectTransform& own,
                               const Engine::Vector3& world) const;
    // Places the element; whether it left (true) or came back to (false) the screen, if it did.
    std::optional<bool> Place(const Engine::Camera& camera, Engine::RectTransform& own,
                              const Engine::Vector3& world);
    void Unsubscribe();

    Engine::Event<bool> outOfScreenBounds;
    Engine::Weak<Engine::Transform> pivot;
    bool verticalCull = true;
    bool horizontalCull = false;
    bool isDynamicPivot = false;
    Engine::Vector3 outOfBounds{-1000, -1000, 0};
    Engine::Weak<Engine::RectTransform> rect;
    Engine::Vector3 staticPivotPosition;
    bool wasOutOfBounds = false;
    bool customSetCamera = false;
    Engine::Weak<Engine::Camera> camera;
    float widthRatio = 1;
    float heightRatio = 1;
    Engine::Vector2 sizeFactor;
    Engine::Weak<WorldSpaceAnchorManager> manager;
    FollowInputs placedFrom;
    bool placed = false;
};
