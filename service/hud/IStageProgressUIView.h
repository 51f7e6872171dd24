#pragma once

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

/// The stage's HUD: the goal bar with its stars and count, the goal and limit icons, the limit's text
/// with its alerts, the closed board and the sparkle where coins land.
class IStageProgressUIView {
public:
    virtual ~IStageProgressUIView() = default;
    /// Where coin particles fly to during a stage.
    virtual Engine::Transform* ParticlePivot() const = 0;
    /// Activates or deactivates the HUD.
    virtual void SetActive(bool active) = 0;
    /// Places empty stars at the goals on the bar.
    virtual void SetFillbarGoals(const std::vector<int>& goals) = 0;
    /// The limit's text.
    virtual void SetConstraintText(const std::string& text) = 0;
    /// Shows the progress on the bar, filling the stars it reaches, and as a whole number.
    virtual void SetGoalProgress(int progress) = 0;
    /// The goal type's icon.
    virtual void SetGoalIcon(const std::string& sprite) = 0;
    /// The limit type's icon.
    virtual void SetConstraintIcon(const std::string& sprite) = 0;
    /// Sparkles on the goal icon until `time` seconds of game time after the last call.
    virtual void ShowGoalReceivedParticleFeedback(float time) = 0;
    /// Plays the board that closes the restaurant.
    virtual void PlayClosedBoardAnimation() = 0;
    /// Puts the closed board back at its first frame.
    virtual void ResetClosedBoardAnimation() = 0;
    /// Colours the limit's text for attention.
    virtual void SetConstraintAttentionState() = 0;
    /// Plays the limit's alert pulse.
    virtual void PlayConstraintAlert() = 0;
    /// The limit's text back to white and its alert at its first frame.
    virtual void ResetConstraint() = 0;
    /// Activates or deactivates the closed board.
    virtual void SetClosedBoardEnabled(bool enabled) = 0;
};
