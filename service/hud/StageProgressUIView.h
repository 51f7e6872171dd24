/*
 * Declares the HUD view that the stage controller drives through its interface, together with the
 * bundle of parts it is set up from. SetReferences copies the bundle's raw pointers into weak
 * members, and the methods work on those from then on. Parts may therefore be absent or destroyed
 * before the view without being dereferenced.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "service/hud/IStageProgressUIView.h"

namespace Engine {
// Forward declarations are enough here, as the header uses these types only through pointers and
// weak references; the source file includes the full ones.
class Animation;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine
class GoalFillBarUI;

/// The stage's HUD at the top of the map's screen.
class StageProgressUIView final : public Engine::Behaviour, public IStageProgressUIView {
public:
    /// Template data of the HUD.
    struct References {
        // Each pointer defaults to null, and a part left null simply has its updates skipped.
        Engine::Text* constraintProgressText = nullptr;
        Engine::Text* goalProgressText = nullptr;
        GoalFillBarUI* goalFillBar = nullptr;
        Engine::Image* goalIcon = nullptr;
        Engine::Image* constraintIcon = nullptr;
        Engine::ParticleSystem* goalReceivedParticleFeedback = nullptr;
        Engine::Animation* constraintAlertAnimation = nullptr;
        Engine::Animation* closedBoardAnimation = nullptr;
        Engine::GameObject* closedBoard = nullptr;
        /// The sign on the board, shown from the moment its clip plays until the board is reset.
        Engine::GameObject* closedBoardSign = nullptr;
        // White is also the colour ResetConstraint restores, so with this default the attention
        // state looks no different from the normal one.
        Engine::Color constraintAttentionColor = Engine::Color::White();
    };

    /// Takes the parts; coin particles fly to the goal icon.
    void SetReferences(References value);

    // Null before SetReferences, without a goal icon, or once the icon's transform is gone, so
    // callers have to check it.
    Engine::Transform* ParticlePivot() const override { return particlePivot.Get(); }
    void SetActive(bool active) override;
    void SetFillbarGoals(const std::vector<int>& goals) override;
    void SetConstraintText(const std::string& text) override;
    void SetGoalProgress(int progress) override;
    void SetGoalIcon(const std::string& sprite) override;
    void SetConstraintIcon(const std::string& sprite) override;
    // The time counts from the latest call, not from when the sparkle began.
    void ShowGoalReceivedParticleFeedback(float time) override;
    void PlayClosedBoardAnimation() override;
    void ResetClosedBoardAnimation() override;
    void SetConstraintAttentionState() override;
    void PlayConstraintAlert() override;
    void ResetConstraint() override;
    void SetClosedBoardEnabled(bool enabled) override;

    /// The bar with its stars.
    GoalFillBarUI* GoalFillBar() const { return goalFillBar.Get(); }

private:
    // Started by ShowGoalReceivedParticleFeedback, which cancels the previous wait first, so at
    // most one is pending.
    Engine::Routine StopFeedbackAfter(float time);

    Engine::Weak<Engine::Text> constraintProgressText;
    Engine::Weak<Engine::Text> goalProgressText;
    Engine::Weak<GoalFillBarUI> goalFillBar;
    Engine::Weak<Engine::Image> goalIcon;
    Engine::Weak<Engine::Image> constraintIcon;
    Engine::Weak<Engine::ParticleSystem> goalReceivedParticleFeedback;
    Engine::Weak<Engine::Animation> constraintAlertAnimation;
    Engine::Weak<Engine::Animation> closedBoardAnimation;
    Engine::Weak<Engine::GameObject> closedBoard;
    Engine::Weak<Engine::GameObject> closedBoardSign;
    Engine::Color constraintAttentionColor = Engine::Color::White();
    // Derived from the goal icon in SetReferences, so replacing the icon there moves the pivot
    // too.
    Engine::Weak<Engine::Transform> particlePivot;
};
