#pragma once

#include "engine/camera/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

/// One goal star: an empty and a full face, the goal's number under it when the template has one, and a
/// bounce of the full face when the star is reached.
class GoalIconUI : public Engine::Behaviour {
public:
    /// Template data of a star. The goal text may be absent.
    struct References {
        Engine::Image* emptyIcon = nullptr;
        Engine::Image* fullIcon = nullptr;
        Engine::Text* goalText = nullptr;
        /// The full face's scale over time while it bounces.
        Engine::AnimationCurve bounceCurve;
    };

    /// Takes the parts; the star's own rectangle is its object's.
    void SetReferences(References value);

    /// Shows the full face instead of the empty one.
    void Fill();
    /// Shows the empty face instead of the full one.
    void Clear();
    /// Switches both faces and the goal text on.
    void Show();
    /// Switches both faces and the goal text off.
    void Hide();
    /// Activates or deactivates the star's object.
    void SetActive(bool active);
    /// Switches the goal text on or off, when the star has one.
    void EnableGoalText(bool enabled);
    /// Fills the star and bounces its full face along the bounce curve (scaled game time), then puts the
    /// face's scale back; a new bounce replaces one under way.
    void FillBouncing();

    /// The goal the star stands for.
    int Goal() const { return goal; }
    /// Stores the goal and writes it, as a whole number, into the goal text when there is one.
    void SetGoal(int value);
    /// The local position of the star's rectangle.
    Engine::Vector3 Position() const;
    void SetPosition(const Engine::Vector3& value);
    /// The local rotation of the star's rectangle.
    Engine::Quaternion Rotation() const;
    void SetRotation(const Engine::Quaternion& value);
    /// The empty face is switched on.
    bool IsEmpty() const;
    /// The full face is switched on.
    bool IsFull() const;

protected:
    void OnDisable() override;

private:
    Engine::Routine Bounce();
    void EndBounce();

    Engine::Weak<Engine::Image> emptyIcon;
    Engine::Weak<Engine::Image> fullIcon;
    Engine::Weak<Engine::Text> goalText;
    Engine::AnimationCurve bounceCurve;
    int goal = 0;
    Engine::Coroutine bounce;
    bool bouncing = false;
    // The full face's scale before the bounce under way, put back when it ends or is replaced.
    Engine::Vector3 restingScale = Engine::Vector3::One();
};
