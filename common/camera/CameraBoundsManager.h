#pragma once

#include "common/camera/CameraBounds.h"
#include "common/camera/ICameraBoundsManager.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

/// The saga map's limits for its dragged camera: the rectangle between two scene points.
class CameraBoundsManager : public Engine::Behaviour, public ICameraBoundsManager {
public:
    /// Kept for the scene data; no operation reads it.
    static constexpr int SIZE = 4;

    /// The point at the near edge; setting it refreshes the area once both points are set.
    Engine::Transform* SafeBottom() const override { return safeBottom.Get(); }
    void SetSafeBottom(Engine::Transform* value);
    /// The point at the far edge; setting it refreshes the area once both points are set.
    Engine::Transform* SafeTop() const override { return safeTop.Get(); }
    void SetSafeTop(Engine::Transform* value) override;
    /// The area the rig is kept in; zero-sized until both points are set.
    const CameraBounds& SafeArea() const { return safeArea; }

    /// Spans the area from (smaller x, bottom's y and z) to (larger x, top's y and z); does nothing
    /// while a point is missing.
    void RefreshBounds() override;
    Engine::Vector3 ClampToSafeArea(const Engine::Vector3& position) const override {
        return safeArea.Clamp(position);
    }

    /// Orders the x components of the two points so that bottomLeft holds the smaller one.
    static void GetCorners(Engine::Vector3& bottomLeft, Engine::Vector3& topRight);

private:
    Engine::Weak<Engine::Transform> safeBottom;
    Engine::Weak<Engine::Transform> safeTop;
    CameraBounds safeArea;
};
