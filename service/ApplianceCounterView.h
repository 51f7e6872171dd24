#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

/// The counter: its places, in order, where one item of each product stands.
class ApplianceCounterView final : public Engine::Behaviour {
public:
    /// The places still in the scene.
    std::vector<Engine::Transform*> CounterSlots() const;
    void SetCounterSlots(const std::vector<Engine::Transform*>& value);
    /// The number of places.
    int SlotCount() const { return static_cast<int>(counterSlots.size()); }

private:
    std::vector<Engine::Weak<Engine::Transform>> counterSlots;
};
