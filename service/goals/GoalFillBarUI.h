#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
class Slider;
}  // namespace Engine
class GoalIconUI;

/// A progress bar with a star at each goal: set at once, where reached stars fill and stay full, or
/// filled at a speed with an event for every star it passes.
class GoalFillBarUI final : public Engine::Behaviour {
public:
    /// Template data of a bar.
    struct References {
        /// The bar's own canvas, on while the bar is enabled; may be absent.
        Engine::Canvas* canvas = nullptr;
        /// The bar's value; the stars lie along its rectangle's middle line.
        Engine::Slider* slider = nullptr;
        /// The image that shows the slider's share.
        Engine::Image* fillRect = nullptr;
        /// The stars, in order.
        std::vector<GoalIconUI*> goalsIcon;
    };

    /// Takes the parts.
    void SetReferences(References value);

    /// Raised when a timed fill has reached its value.
    Engine::Event<>& OnFillEnded() { return fillEnded; }
    /// Raised during a timed fill with the index of each star reached.
    Engine::Event<int>& OnGoalReached() { return goalReached; }
    /// A timed fill is under way.
    bool IsFilling() const { return filling; }

    /// Hides every star, then places one empty star at each goal's share of the last goal (at most as
    /// many as the bar has stars); the bar runs from 0 to the last goal, or to 1 without goals.
    void UpdateGoals(const std::vector<int>& goals);
    /// Shows the value; unless it is 0, every placed star whose goal it reaches fills and stays full.
    void UpdateSlider(int value);
    /// Fills the bar from 0 to the value (capped at the last goal) at `speed` per second of scaled game
    /// time, bouncing and reporting each star reached, then raises OnFillEnded. A fill started anew
    /// replaces one under way.
    void Fill(float value, float speed);
    /// Sets the bar's value at once; a fill under way goes on from there.
    void ForceValue(float value);
    /// Empties every star.
    void ClearAllGoals();
    /// Hides every star.
    void HideAllGoals();

    /// The bar's value.
    float Value() const;
    /// The stars, in order.
    const std::vector<GoalIconUI*>& GoalIcons() const { return goalsIcon; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine FillRoutine(float value, float speed);
    void SetValue(float value);
    float MaxValue() const;

    Engine::Weak<Engine::Canvas> canvas;
    Engine::Weak<Engine::Slider> slider;
    Engine::Weak<Engine::Image> fillRect;
    std::vector<GoalIconUI*> goalsIcon;
    // The stars placed for the current goals, the first ones.
    std::size_t placedGoals = 0;
    bool filling = false;
    Engine::Coroutine fill;
    Engine::Event<> fillEnded;
    Engine::Event<int> goalReached;
};
