/*
 * Applies the HUD's state to its texts, icons, bar, clips and sparkle, deciding nothing about the
 * stage itself. SetReferences must come first, since until then the weak parts are empty and the
 * setters skip them. The alert and closed board work as pairs of a play or attention call and a
 * reset that returns them to their starting look. The sparkle is timed by a coroutine that each
 * new landing replaces.
 */
#include "service/hud/StageProgressUIView.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/extensions/AnimationExtensions.h"
#include "foundation/routines/Yielder.h"
#include "service/goals/GoalFillBarUI.h"

void StageProgressUIView::SetReferences(References value) {
    constraintProgressText = value.constraintProgressText;
    goalProgressText = value.goalProgressText;
    goalFillBar = value.goalFillBar;
    goalIcon = value.goalIcon;
    constraintIcon = value.constraintIcon;
    goalReceivedParticleFeedback = value.goalReceivedParticleFeedback;
    constraintAlertAnimation = value.constraintAlertAnimation;
    closedBoardAnimation = value.closedBoardAnimation;
    closedBoard = value.closedBoard;
    closedBoardSign = value.closedBoardSign;
    constraintAttentionColor = value.constraintAttentionColor;
    // The pivot is not given separately: it is the goal icon's transform, or null without an icon.
    particlePivot = value.goalIcon != nullptr ? value.goalIcon->GetTransform() : nullptr;
}

void StageProgressUIView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void StageProgressUIView::SetFillbarGoals(const std::vector<int>& goals) {
    if (GoalFillBarUI* bar = goalFillBar.Get()) {
        // Clearing first keeps the former stage's goals from mixing with the new ones.
        bar->ClearAllGoals();
        bar->UpdateGoals(goals);
    }
}

void StageProgressUIView::SetConstraintText(const std::string& text) {
    if (Engine::Text* label = constraintProgressText.Get())
        label->SetText(text);
}

void StageProgressUIView::SetGoalProgress(int progress) {
    if (GoalFillBarUI* bar = goalFillBar.Get())
        bar->UpdateSlider(progress);
    if (Engine::Text* label = goalProgressText.Get())
        label->SetText(std::to_string(progress));
}

void StageProgressUIView::SetGoalIcon(const std::string& sprite) {
    if (Engine::Image* icon = goalIcon.Get())
        icon->SetSprite(sprite);
}

void StageProgressUIView::SetConstraintIcon(const std::string& sprite) {
    if (Engine::Image* icon = constraintIcon.Get())
        icon->SetSprite(sprite);
}

void StageProgressUIView::ShowGoalReceivedParticleFeedback(float time) {
    Engine::ParticleSystem* sparkle = goalReceivedParticleFeedback.Get();
    if (sparkle == nullptr)
        return;
    if (!sparkle->IsPlaying())
        sparkle->Play(true);
    // Stops every coroutine of this view. The feedback wait is the only one started here; another
    // routine added to the class would be cut off by each landing as well.
    StopAllCoroutines();
    if (GetGameObject()->ActiveInHierarchy())
        StartCoroutine(StopFeedbackAfter(time));
}

Engine::Routine StageProgressUIView::StopFeedbackAfter(float time) {
    co_yield Yielder::Wait(time);
    // Looked up again after the wait, because the particle system may have been destroyed
    // meanwhile.
    if (Engine::ParticleSystem* sparkle = goalReceivedParticleFeedback.Get())
        sparkle->Stop(true);
}

void StageProgressUIView::PlayClosedBoardAnimation() {
    // The reset switches the sign off, so it has to be switched on again for the clip to show it.
    if (Engine::GameObject* sign = closedBoardSign.Get())
        sign->SetActive(true);
    if (Engine::Animation* clip = closedBoardAnimation.Get())
        clip->Play();
}

void StageProgressUIView::ResetClosedBoardAnimation() {
    if (Engine::Animation* clip = closedBoardAnimation.Get())
        AnimationExtensions::ResetToFirstFrame(*clip);
    // The board's first frame holds the sign out of sight.
    if (Engine::GameObject* sign = closedBoardSign.Get())
        sign->SetActive(false);
}

// The colour stays through later text changes until ResetConstraint makes it white.
void StageProgressUIView::SetConstraintAttentionState() {
    if (Engine::Text* label = constraintProgressText.Get())
        label->SetColor(constraintAttentionColor);
}

void StageProgressUIView::PlayConstraintAlert() {
    if (Engine::Animation* clip = constraintAlertAnimation.Get())
        clip->Play();
}

void StageProgressUIView::ResetConstraint() {
    if (Engine::Text* label = constraintProgressText.Get())
        label->SetColor(Engine::Color::White());
    if (Engine::Animation* clip = constraintAlertAnimation.Get())
        AnimationExtensions::ResetToFirstFrame(*clip);
}

// Switches the board object only; the sign's own active flag is left to the play and reset calls.
void StageProgressUIView::SetClosedBoardEnabled(bool enabled) {
    if (Engine::GameObject* board = closedBoard.Get())
        board->SetActive(enabled);
}
