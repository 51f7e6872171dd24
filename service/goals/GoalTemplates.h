#pragma once

#include <string>

#include "ui/kit/ViewBuilder.h"

namespace Engine {
class Transform;
}
class AnimatedGoalIconUI;
class GoalFillBarUI;
class GoalIconUI;

/// The goal widgets built in code, for every screen that shows goals: stars and the bar with its stars.
struct GoalTemplates {
    /// The sprites of a star's faces.
    static constexpr const char* EMPTY_STAR_SPRITE = "GoalStarEmpty";
    static constexpr const char* FULL_STAR_SPRITE = "GoalStarFull";
    /// The length of an animated star's fill clip, in seconds.
    static constexpr float FILL_CLIP_LENGTH = 0.5f;

    /// A star over the placement, empty, with its goal number below it when `withGoalText`.
    static GoalIconUI* BuildGoalIcon(const std::string& name, Engine::Transform* parent,
                                     const ViewBuilder::Placement& placement, bool withGoalText);
    /// A star with a fill clip that raises the star-earned moment two thirds of the way through.
    static AnimatedGoalIconUI* BuildAnimatedGoalIcon(const std::string& name, Engine::Transform* parent,
                                                     const ViewBuilder::Placement& placement);
    /// A bar over the placement with `stars` numbered stars on it, their size the bar's height.
    static GoalFillBarUI* BuildGoalFillBar(const std::string& name, Engine::Transform* parent,
                                           const ViewBuilder::Placement& placement, int stars);
};
