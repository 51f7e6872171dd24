/*
 * Fills in, shows and closes the popup, and passes a confirmation on to its listeners. Open writes
 * the number and activates the object; the click handlers are attached only while the popup is
 * enabled, and both buttons close it.
 */
#include "monetization/shop/gems/InsufficientHardCurencyPopup.h"

#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimatorExtensions.h"

// The click handlers are not moved here, so the parts must be set while the popup is disabled;
// OnEnable then subscribes to the new buttons.
void InsufficientHardCurencyPopup::SetParts(const Parts& value) {
    animator = value.animator;
    parameters = value.parameters;
    cancelButton = value.cancelButton;
    confirmButton = value.confirmButton;
}

void InsufficientHardCurencyPopup::Open(int requiredGems) {
    if (LocalizationParamsManager* text = parameters.Get())
        text->SetParameterValue(REQUIRED_GEMS_PARAMETER, std::to_string(requiredGems));
    GetTransform()->SetAsLastSibling();
    GetGameObject()->SetActive(true);
    if (Engine::Animator* enter = animator.Get())
        StartCoroutine(AnimatorExtensions::PlayAndDisable(enter, ENTER_STATE));
}

void InsufficientHardCurencyPopup::OnEnable() {
    CloseableUI::OnEnable();
    if (ButtonBehaviourUI* button = cancelButton.Get())
        button->OnDelayedClick().Add(this, &InsufficientHardCurencyPopup::HandleCancel);
    if (ButtonBehaviourUI* button = confirmButton.Get())
        button->OnDelayedClick().Add(this, &InsufficientHardCurencyPopup::HandleConfirm);
}

void InsufficientHardCurencyPopup::OnDisable() {
    if (ButtonBehaviourUI* button = cancelButton.Get())
        button->OnDelayedClick().Remove(this, &InsufficientHardCurencyPopup::HandleCancel);
    if (ButtonBehaviourUI* button = confirmButton.Get())
        button->OnDelayedClick().Remove(this, &InsufficientHardCurencyPopup::HandleConfirm);
}

void InsufficientHardCurencyPopup::HandleConfirm() {
    // Swapping these two lines would run the listeners, such as the one that opens the shop, while
    // the popup is still open.
    Close();
    confirm.Invoke();
}
