#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "ui/kit/ViewBuilder.h"

namespace Engine {
class Image;
}

/// One goal star: an empty and a full face.
class GoalIconUI : public Engine::Behaviour {
public:
    /// A star of the placement under `parent`, empty.
    static GoalIconUI* Build(const std::string& name, Engine::Transform* parent,
                             const ViewBuilder::Placement& placement);

    void SetParts(Engine::Image* emptyIcon, Engine::Image* fullIcon);
    /// Full face on, empty face off.
    void Fill();
    /// Full face off, empty face on.
    void Clear();
    /// Both faces on.
    void Show();
    /// Both faces off.
    void Hide();
    /// Activates or deactivates the star's object.
    void SetActive(bool active);
    int Goal() const { return goal; }
    void SetGoal(int value) { goal = value; }
    bool IsEmpty() const;
    bool IsFull() const;
    Engine::Image* FullIcon() const { return fullIcon.Get(); }

private:
    Engine::Weak<Engine::Image> emptyIcon;
    Engine::Weak<Engine::Image> fullIcon;
    int goal = 0;
};
