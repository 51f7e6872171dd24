#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Canvas;
}
class GoalIconUI;

/// One row of stars of the pre-stage popup, for stages of one goal count: its icons in child order.
/// Its canvas is enabled while the set is.
class PreStageGoalsSet final : public Engine::Behaviour {
public:
    /// Template data.
    void SetParts(Engine::Canvas* canvasValue, std::vector<GoalIconUI*> icons);

    /// Activates the set and shows the first `count` stars empty, hiding the others.
    void Clear(int count);
    /// Fills the first `count` stars.
    void Fill(int count);
    /// Deactivates the set.
    void DesactivateAll();

    const std::vector<Engine::Weak<GoalIconUI>>& GoalsIcon() const { return goalsIcon; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Weak<Engine::Canvas> canvas;
    std::vector<Engine::Weak<GoalIconUI>> goalsIcon;
};
