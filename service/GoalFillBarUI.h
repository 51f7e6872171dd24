#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/kit/ViewBuilder.h"

namespace Engine {
class Image;
}
class GoalIconUI;

/// A bar with a star at each goal threshold: set directly, or filled at a speed with an event per star.
class GoalFillBarUI final : public CoroutineRunnerBehaviour {
public:
    /// A bar of the placement under `parent` with `stars` stars.
    static GoalFillBarUI* Build(const std::string& name, Engine::Transform* parent,
                                const ViewBuilder::Placement& placement, int stars);

    Engine::Event<>& OnFillEnded() { return fillEnded; }
    Engine::Event<int>& OnGoalReached() { return goalReached; }

    void SetParts(Engine::Image* fill, float width, std::vector<GoalIconUI*> icons);
    /// Places the stars at their goals along the bar, empty.
    void UpdateGoals(const std::vector<int>& goals);
    /// Sets the value and fills the stars it reached.
    void UpdateSlider(int value);
    /// Fills from 0 to `value` at `speed` per second of scaled time, raising OnGoalReached per star.
    void Fill(float value, float speed);
    /// Sets the value at once; a running fill goes on from there.
    void ForceValue(float value);
    bool IsFilling() const { return isFilling; }
    float Value() const { return current; }
    float MaxValue() const { return maxValue; }
    const std::vector<Engine::Weak<GoalIconUI>>& GoalsIcon() const { return goalsIcon; }

protected:
    void Awake() override { fill.Setup(this); }

private:
    void SetValue(float value);
    Engine::Routine FillRoutine(float value, float speed);

    Engine::Event<> fillEnded;
    Engine::Event<int> goalReached;
    Engine::Weak<Engine::Image> fillImage;
    std::vector<Engine::Weak<GoalIconUI>> goalsIcon;
    float width = 0;
    float current = 0;
    float maxValue = 1;
    bool isFilling = false;
    UniqueCoroutine fill;
};
