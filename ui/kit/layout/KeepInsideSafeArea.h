#pragma once

#include <array>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI {

/// How an element is kept clear of the screen's cut-outs.
enum class SafeAreaSettings {
    Default = 0,
    MoveUpwards = 1,
    MoveDownwards = 2,
    SnapTop = 3,
    SnapBottom = 4,
    Shrink = 5
};
/// What was done to the element.
enum class SafeAreaMoveDirection { None = 0, Upwards = 1, Downwards = 2, Top = 3, Bottom = 4 };

/// Moves, snaps or shrinks a UI element once, when it starts, so it stays inside the safe area. A
/// screen whose safe area is the whole screen leaves it alone; later changes of the safe area are not
/// followed.
class KeepInsideSafeArea : public Engine::Behaviour {
public:
    static constexpr float SNAP_OFFSET = 10.0f;

    /// The vertical move applied, in pixels; 0 when none.
    float OffsetY() const { return offsetY; }
    SafeAreaMoveDirection MovedDirection() const { return movedDirection; }
    /// True when the nearest canvas above has a camera.
    bool WorldSpace() const { return UICamera.Get() != nullptr; }

    /// The element to move; its own rectangle when none is set.
    void SetTarget(Engine::RectTransform* value) { target = value; }
    void SetSettings(SafeAreaSettings value) { settings = value; }

    /// The camera of the nearest canvas among the parents, or none.
    Engine::Weak<Engine::Camera> UICamera;

protected:
    void Start() override;

private:
    void SetupCamera();
    void MoveUp();
    void MoveDown();
    void SnapToTop();
    void SnapToBottom();
    void Shrink();
    void Move(float delta);

    static inline std::array<Engine::Vector3, 4> corners{};
    Engine::Weak<Engine::RectTransform> target;
    SafeAreaSettings settings = SafeAreaSettings::Default;
    float offsetY = 0;
    SafeAreaMoveDirection movedDirection = SafeAreaMoveDirection::None;
};

}  // namespace Quorvane::UI
