#pragma once

#include "floor/navigation/INavMesh.h"

/// The engine's navigation mesh behind INavMesh; stateless, one instance for the process.
class QuorNavMesh final : public INavMesh {
public:
    static QuorNavMesh& Instance();

    int AllAreas() const override;
    bool CalculatePath(Engine::Vector3 sourcePosition, Engine::Vector3 targetPosition, int areaMask,
                       INavMeshPath& path) override;
    bool SamplePosition(Engine::Vector3 sourcePosition, Engine::NavMeshHit& hit, float maxDistance,
                        int areaMask) override;
};
