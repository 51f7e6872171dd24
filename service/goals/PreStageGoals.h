#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Canvas;
}
class PreStageGoalsSet;

/// The pre-stage popup's row of goal stars: one set per goal count (the set at index i serves stages of
/// i + 1 goals), of which one shows. Its canvas is enabled while the component is.
class PreStageGoals final : public Engine::Behaviour {
public:
    /// Template data: the canvas and the sets in child order.
    void SetParts(Engine::Canvas* canvasValue, std::vector<PreStageGoalsSet*> setsValue);

    /// Deactivates every set, then shows `count` empty stars in the set of that goal count. A count
    /// of zero or above the number of sets shows no set.
    void Clear(int count);
    /// Fills the first `count` stars of the set in use.
    void Fill(int count);
    /// Deactivates every set.
    void DesactivateAll();

    /// The set in use, or -1.
    int LastSetIndex() const { return lastSetIndex; }
    const std::vector<Engine::Weak<PreStageGoalsSet>>& Sets() const { return sets; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PreStageGoalsSet* SetInUse() const;

    Engine::Weak<Engine::Canvas> canvas;
    std::vector<Engine::Weak<PreStageGoalsSet>> sets;
    int lastSetIndex = -1;
};
