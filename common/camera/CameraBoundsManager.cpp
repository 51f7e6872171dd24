/*
 * Builds the safe area from two scene points and leaves it alone until both are present. The
 * points are held weakly, so either may vanish later, which is why RefreshBounds checks them
 * again.
 */
#include "common/camera/CameraBoundsManager.h"

#include <algorithm>
#include <utility>

void CameraBoundsManager::SetSafeBottom(Engine::Transform* value) {
    safeBottom = value;
    if (safeBottom && safeTop)
        RefreshBounds();
}

void CameraBoundsManager::SetSafeTop(Engine::Transform* value) {
    safeTop = value;
    if (safeBottom && safeTop)
        RefreshBounds();
}

void CameraBoundsManager::RefreshBounds() {
    const Engine::Transform* bottom = safeBottom.Get();
    const Engine::Transform* top = safeTop.Get();
    if (bottom == nullptr || top == nullptr)
        return;
    const Engine::Vector3 b = bottom->Position();
    const Engine::Vector3 t = top->Position();
    // Points at x 5 and -3 give an area from -3 to 5.
    safeArea.SetMinMax({std::min(b.x, t.x), b.y, b.z}, {std::max(b.x, t.x), t.y, t.z});
}

void CameraBoundsManager::GetCorners(Engine::Vector3& bottomLeft, Engine::Vector3& topRight) {
    if (bottomLeft.x > topRight.x)
        std::swap(bottomLeft.x, topRight.x);
}
