/*
 * Fills and animates the pre-stage popup through the parts its template supplies. Awake subscribes
 * to the buttons, whose clicks are passed on as the popup's own events, and the setters write
 * texts, colours and button states into the parts. A setter skips a part that is null, so a
 * template lacking it still shows the rest. What a click leads to is left to the listeners.
 */
#include "service/screens/StageManagerUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/extensions/AnimatorExtensions.h"
#include "service/goals/PreStageGoals.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/effects/TextAlpha.h"
#include "ui/kit/localization/LocalizationParamsManager.h"

namespace {

void Tint(Engine::Image* image, const Engine::Color& color) {
    if (image != nullptr)
        image->SetColor(color);
}

void ShowButton(ButtonBehaviourUI* button) {
    if (button != nullptr)
        button->GetGameObject()->SetActive(true);
}

}  // namespace

// The parts must be set before Awake, because the buttons are followed here once; buttons supplied
// later get no listeners.
void StageManagerUIView::Awake() {
    CoroutineRunnerOn<CloseableUI>::Awake();
    if (parts.upgradeButton != nullptr)
        parts.upgradeButton->OnDelayedClick().Add(this, &StageManagerUIView::HandleUpgrade);
    if (parts.playButton != nullptr)
        parts.playButton->OnDelayedClick().Add(this, &StageManagerUIView::HandlePlay);
    if (parts.closeButton != nullptr)
        parts.closeButton->OnDelayedClick().Add(this, &StageManagerUIView::HandleClose);
}

void StageManagerUIView::HandleUpgrade() {
    if (upgradeClick.HasListeners())
        upgradeClick.Invoke();
}

void StageManagerUIView::HandlePlay() {
    if (playClick.HasListeners())
        playClick.Invoke();
}

void StageManagerUIView::SetStageObjectiveText(const std::string& text) {
    if (parts.stageObjective != nullptr)
        parts.stageObjective->SetText(text);
}

void StageManagerUIView::SetStageRestrictionText(const std::string& text) {
    if (parts.stageRestriction != nullptr)
        parts.stageRestriction->SetText(text);
}

void StageManagerUIView::SetPlayButtonCost(int cost) {
    if (parts.playButtonParamManager != nullptr)
        parts.playButtonParamManager->SetParameterValue("SC", std::to_string(cost));
}

void StageManagerUIView::SetStageTitleId(int id) {
    if (parts.stageTitleParamManager == nullptr)
        return;
    parts.stageTitleParamManager->GetGameObject()->SetActive(true);
    parts.stageTitleParamManager->SetParameterValue("SN", std::to_string(id));
}

void StageManagerUIView::Open(bool animate) {
    if (animate) {
        StartCoroutine(OpenRoutine());
        return;
    }
    // Without animation the popup is put at its parent's origin directly, and the animator is
    // switched off so that it does not move the popup away again.
    GetGameObject()->GetTransform()->SetLocalPosition({0, 0, 0});
    if (parts.animator != nullptr)
        parts.animator->SetEnabled(false);
}

// The routine waits for the state to end before it switches the animator off; sooner would cut the
// entry short. The finish event comes last, so its listeners meet a popup at rest.
Engine::Routine StageManagerUIView::OpenRoutine() {
    co_yield AnimatorExtensions::PlayAndWait(parts.animator, ENTER_STATE);
    if (parts.animator != nullptr)
        parts.animator->SetEnabled(false);
    if (openFinish.HasListeners())
        openFinish.Invoke();
}

void StageManagerUIView::SetViewForLevelStart(int stars, int totalStars) {
    Tint(parts.outline, parts.startColors.outline);
    // The header has no colour of its own and shares the outline's.
    Tint(parts.headerBackground, parts.startColors.outline);
    Tint(parts.goalBackground, parts.startColors.goal);
    if (parts.preStageGoals != nullptr) {
        // Clear takes the total and comes first, then Fill marks the earned stars: for 2 of 3
        // these are Clear(3) and Fill(2).
        parts.preStageGoals->Clear(totalStars);
        parts.preStageGoals->Fill(stars);
        parts.preStageGoals->SetEnabled(true);
    }
    ShowButton(parts.upgradeButton);
    ShowButton(parts.playButton);
    ShowButton(parts.closeButton);
}

// Leaves the highlight alone, so a caller that locks the button has to drop the highlight itself,
// as SyncUpgradeButton does.
void StageManagerUIView::SetUpgradeButtonLock(bool shouldLock) {
    if (parts.upgradeButton != nullptr)
        parts.upgradeButton->SetInteractable(!shouldLock);
    if (parts.upgradeButtonText != nullptr)
        parts.upgradeButtonText->SetTextDisabled(shouldLock);
}

void StageManagerUIView::SetUpgradeButton(bool shouldHighlight) {
    if (parts.upgradeButtonHighlight != nullptr)
        parts.upgradeButtonHighlight->SetEnabled(shouldHighlight);
    if (parts.upgradeButtonAnimator != nullptr)
        parts.upgradeButtonAnimator->SetFloat(NORMAL_INDEX, shouldHighlight ? 1.0f : 0.0f);
    if (parts.upgradeButtonBackground != nullptr)
        parts.upgradeButtonBackground->SetSprite(shouldHighlight ? parts.greenButton : parts.blueButton);
}
