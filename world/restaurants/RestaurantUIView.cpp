/*
 * Shows one upgrade button in its locked, normal, upgradable or max-upgrades state and sorts its
 * clicks. The locked layer's visibility is the locked state itself: SetIsLocked switches the
 * layer, and IsLocked reads it back for clicks, wording and animation. Clicks are heard only while
 * the component is enabled.
 */
#include "world/restaurants/RestaurantUIView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/effects/TextAlpha.h"
#include "ui/kit/localization/TextLocalizer.h"

void RestaurantUIView::Awake() {
    if (refs.upgradeButton != nullptr) {
        refs.upgradeButton->SetAlpha = true;
        refs.upgradeButton->CustomAlpha = BUTTON_ALPHA;
    }
}

void RestaurantUIView::OnEnable() {
    if (refs.upgradeButton != nullptr)
        refs.upgradeButton->OnDelayedClick().Add(this, &RestaurantUIView::HandleClick);
}

void RestaurantUIView::OnDisable() {
    // Mirrors OnEnable, so switching the component off and on does not pile up handlers.
    if (refs.upgradeButton != nullptr)
        refs.upgradeButton->OnDelayedClick().Remove(this, &RestaurantUIView::HandleClick);
}

void RestaurantUIView::HandleClick() {
    // The choice is made at the moment of the click, so one button serves both events.
    if (IsLocked())
        lockedUpgradeClicked.Invoke();
    else
        upgradeClicked.Invoke();
}

Engine::Vector3 RestaurantUIView::UpgradeButtonPosition() const {
    return refs.upgradeButton != nullptr ? refs.upgradeButton->GetTransform()->Position()
                                         : GetTransform()->Position();
}

bool RestaurantUIView::IsLocked() const {
    // Without a locked layer the button can never be locked. A layer under an inactive parent also
    // counts as unlocked.
    return refs.lockedLayer != nullptr && refs.lockedLayer->ActiveInHierarchy();
}

void RestaurantUIView::SetIsLocked(bool value) {
    if (refs.lockedLayer != nullptr)
        refs.lockedLayer->SetActive(value);
    if (refs.upgradeButtonText != nullptr)
        refs.upgradeButtonText->SetTextDisabled(value);
    // Asks the layer again after switching it, so the wording follows the state that clicks will
    // see, not the argument.
    if (!IsLocked()) {
        if (refs.localization != nullptr)
            refs.localization->SetTerm(UPGRADE_TERM);
        return;
    }
    // Stops an upgradable animation that was playing before the lock.
    ShowUpgradableButtonAnimation(false);
    if (refs.localization != nullptr)
        refs.localization->SetTerm(UPGRADE_LOCKED_TERM);
}

bool RestaurantUIView::Interactable() const {
    return refs.upgradeButton != nullptr && refs.upgradeButton->Interactable();
}

void RestaurantUIView::SetInteractable(bool value) {
    if (refs.upgradeButton != nullptr)
        refs.upgradeButton->SetInteractable(value);
}

void RestaurantUIView::ShowUpgradableButtonAnimation(bool show) {
    // A lock wins over the request: show set to true gives 1 on an unlocked button but 0 on a
    // locked one.
    upgradable = show && !IsLocked();
    if (refs.upgradeButtonAnimator != nullptr)
        refs.upgradeButtonAnimator->SetFloat(NORMAL_INDEX, upgradable ? 1.0f : 0.0f);
}

void RestaurantUIView::SetMaxUpgradesState() {
    // Swaps the two buttons. Neither this method nor EnableUpgradeButton hides the max-upgrades
    // one again, so enabling the upgrade button later would show both.
    if (refs.upgradeButton != nullptr)
        refs.upgradeButton->GetGameObject()->SetActive(false);
    if (refs.maxUpgradesButton != nullptr)
        refs.maxUpgradesButton->SetActive(true);
}

void RestaurantUIView::EnableUpgradeButton(bool enabled) {
    // Switches the whole object on or off, whereas SetInteractable leaves it visible.
    if (refs.upgradeButton != nullptr)
        refs.upgradeButton->GetGameObject()->SetActive(enabled);
}

void RestaurantUIView::SetCamera(Engine::Camera* camera) {
    if (refs.canvas != nullptr)
        refs.canvas->SetWorldCamera(camera);
}
