/*
 * Owns one engine path object and forwards the buffer calls to it, so a query that fills Path()
 * changes what the corner and status getters return next.
 */
#pragma once

#include "floor/navigation/INavMeshPath.h"

/// The engine's path object behind INavMeshPath.
class QuorNavMeshPath final : public INavMeshPath {
public:
    Engine::NavMeshPath& Path() override { return path; }
    std::vector<Engine::Vector3> Corners() const override { return path.Corners(); }
    void SetCorners(const std::vector<Engine::Vector3>& value) override;
    NavPathStatus Status() const override;
    void SetStatus(NavPathStatus value) override;
    void ClearCorners() override { path.ClearCorners(); }
    int GetCornersNonAlloc(std::span<Engine::Vector3> results) const override {
        return path.GetCornersNonAlloc(results);
    }

private:
    // Held by value, so a reference obtained from Path() is valid only while this wrapper lives.
    Engine::NavMeshPath path;
};
