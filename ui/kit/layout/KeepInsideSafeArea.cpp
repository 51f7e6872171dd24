/*
 * Shifts or resizes a UI rectangle once against the screen's safe area. Start finds the target and
 * the canvas camera, leaves early when the safe area is as large as the screen, and then picks one
 * action by the setting. The move and snap actions record a direction and hand a distance to Move,
 * which translates the target; Shrink edits the offsets instead and records nothing.
 */
#include "ui/kit/layout/KeepInsideSafeArea.h"

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/extensions/RectTransformExtensions.h"

namespace Quorvane::UI {

void KeepInsideSafeArea::Start() {
    if (!target)
        target = dynamic_cast<Engine::RectTransform*>(GetTransform());
    // Runs before the early returns, so WorldSpace reflects the canvas even on a screen without
    // cut-outs.
    SetupCamera();
    const Engine::Rect safe = Engine::Screen::safeArea();
    if (safe.height == static_cast<float>(Engine::Screen::height()) &&
        safe.width == static_cast<float>(Engine::Screen::width()))
        return;
    if (!target)
        return;
    offsetY = 0;
    switch (settings) {
        case SafeAreaSettings::Default: {
            // corners is static and shared by all instances, so it is refilled here before each
            // use; a camera turns the corners into screen pixels, the unit of the safe area.
            corners = target->GetWorldCorners();
            if (Engine::Camera* camera = UICamera.Get()) {
                for (auto& corner : corners)
                    corner = camera->WorldToScreenPoint(corner);
            }
            // The top is tested first, so an element over both limits only moves down.
            if (safe.YMax() < corners[2].y)
                MoveDown();
            else if (safe.YMin() > corners[0].y)
                MoveUp();
            else
                movedDirection = SafeAreaMoveDirection::None;
            break;
        }
        case SafeAreaSettings::MoveUpwards:
            MoveUp();
            break;
        case SafeAreaSettings::MoveDownwards:
            MoveDown();
            break;
        case SafeAreaSettings::SnapTop:
            SnapToTop();
            break;
        case SafeAreaSettings::SnapBottom:
            SnapToBottom();
            break;
        case SafeAreaSettings::Shrink:
            Shrink();
            break;
    }
}

void KeepInsideSafeArea::SetupCamera() {
    Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    UICamera = canvas ? canvas->WorldCamera() : nullptr;
}

void KeepInsideSafeArea::MoveUp() {
    movedDirection = SafeAreaMoveDirection::Upwards;
    Move(Engine::Screen::safeArea().YMin());
}

void KeepInsideSafeArea::MoveDown() {
    movedDirection = SafeAreaMoveDirection::Downwards;
    // The move is the whole top inset, not the overlap: a screen 2400 high with YMax 2300 gives
    // -100.
    Move(Engine::Screen::safeArea().YMax() - static_cast<float>(Engine::Screen::height()));
}

void KeepInsideSafeArea::SnapToTop() {
    movedDirection = SafeAreaMoveDirection::Top;
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    const float top = RectTransformExtensions::GetTopRightWorldCorner(*target).y;
    // Reduces to YMax - top - SNAP_OFFSET: with YMax 2300 and top 2350 the distance is -60.
    Move(screenHeight - top - (screenHeight - Engine::Screen::safeArea().YMax()) - SNAP_OFFSET);
}

void KeepInsideSafeArea::SnapToBottom() {
    movedDirection = SafeAreaMoveDirection::Bottom;
    const float bottom = RectTransformExtensions::GetBottomRightWorldCorner(*target).y;
    Move(Engine::Screen::safeArea().YMin() + bottom);
}

void KeepInsideSafeArea::Shrink() {
    const Engine::Rect safe = Engine::Screen::safeArea();
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    Engine::Vector2 max = target->OffsetMax();
    max.y -= screenHeight - safe.YMax();
    target->SetOffsetMax(max);
    Engine::Vector2 min = target->OffsetMin();
    min.y += safe.YMin();
    target->SetOffsetMin(min);
}

void KeepInsideSafeArea::Move(float delta) {
    offsetY = delta;
    // With a camera the distance is multiplied by the target's vertical scale; offsetY keeps the
    // unscaled value.
    const float k = UICamera ? target->LossyScale().y : 1.0f;
    target->Translate(target->Up() * (delta * k));
}

}  // namespace Quorvane::UI
