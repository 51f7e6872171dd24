#pragma once

#include <vector>

namespace Engine {
class Transform;
}

/// The kitchen's stove places.
class IWorkerManagerView {
public:
    virtual ~IWorkerManagerView() = default;
    /// One place per cook, by the cook's id, under which its stove object is made.
    virtual std::vector<Engine::Transform*> WorkstationPivots() const = 0;
};
