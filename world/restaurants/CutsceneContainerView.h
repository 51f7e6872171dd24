#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "world/restaurants/CutsceneState.h"

namespace Engine {
class GameObject;
}

/// The evolution steps of one building. Step s uses the children HierarchyOffset + 2s (its still look
/// before), + 2s + 1 (its animation) and + 2s + 2 (its still look after, which is the next step's look
/// before), so N steps use 2N + 1 children.
class CutsceneContainerView : public Engine::Behaviour {
public:
    /// The steps, in order; their ids are taken with them.
    void SetStates(std::vector<CutsceneState> value);
    const std::vector<CutsceneState>& States() const { return states; }
    const std::vector<int>& Ids() const { return ids; }
    virtual int HierarchyOffset() const { return 0; }
    /// Template data: the aura around a fully upgraded building, inactive until EnableAura.
    void SetAura(Engine::GameObject* value) { aura = value; }
    Engine::GameObject* Aura() const { return aura.Get(); }

    /// Hides every part of every step, then shows the first step's look before.
    void Initialize();
    /// Shows the step's look before and hides its animation and look after.
    void ActivateStartState(int id);
    /// Shows the step's look after and hides its look before and its animation.
    void ActivateFinalState(int id);
    /// Hides the step's looks, plays its animation to its end, then shows its look after.
    Engine::Routine AnimateStateChange(int id);
    /// The step of the id; an InvalidOperationException "CutsceneState not found. Id {id}" without one.
    CutsceneState& GetState(int id);
    void EnableAura();
    /// Hides every part of every step.
    void HideAll();

    /// Wires the steps to the container's children by the layout above: the check the authored
    /// containers pass. Returns the problems found, one line each.
    static std::vector<std::string> Validate(CutsceneContainerView& container);

private:
    std::vector<CutsceneState> states;
    std::vector<int> ids;
    Engine::Weak<Engine::GameObject> aura;
};
