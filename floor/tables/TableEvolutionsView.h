#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

/// The table furniture of one colour, with its chairs in seating order.
class TableEvolutionsView final : public Engine::Behaviour {
public:
    void SetChairs(const std::vector<Engine::GameObject*>& value) {
        chairs.assign(value.begin(), value.end());
    }
    /// Level 0 hides the furniture; otherwise it shows, and chair i shows exactly when i < level.
    void SetLevel(int level);
    /// The chairs still in the scene, in order.
    std::vector<Engine::GameObject*> Chairs() const;

private:
    std::vector<Engine::Weak<Engine::GameObject>> chairs;
};
