/*
 * Relays the clicks of two buttons as the popup's own events and starts its opening animation.
 * SetParts has to run before the popup is first enabled, because OnEnable binds whichever buttons
 * it finds at that moment. The parts are held weakly, so each use checks that they still exist.
 */
#include "online/notifications/LocalNotificationsPopup.h"

#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimatorExtensions.h"

void LocalNotificationsPopup::SetParts(Engine::Animator* animatorValue, ButtonBehaviourUI* noButtonValue,
                                       ButtonBehaviourUI* yesButtonValue) {
    animator = animatorValue;
    noButton = noButtonValue;
    yesButton = yesButtonValue;
}

void LocalNotificationsPopup::OnEnable() {
    CloseableUI::OnEnable();
    if (ButtonBehaviourUI* button = noButton.Get())
        button->OnDelayedClick().Add(this, &LocalNotificationsPopup::HandleNo);
    if (ButtonBehaviourUI* button = yesButton.Get())
        button->OnDelayedClick().Add(this, &LocalNotificationsPopup::HandleYes);
}

// Mirrors OnEnable in reverse, with the base class last. Without the removal, enabling the popup
// again would add the handlers a second time.
void LocalNotificationsPopup::OnDisable() {
    if (ButtonBehaviourUI* button = noButton.Get())
        button->OnDelayedClick().Remove(this, &LocalNotificationsPopup::HandleNo);
    if (ButtonBehaviourUI* button = yesButton.Get())
        button->OnDelayedClick().Remove(this, &LocalNotificationsPopup::HandleYes);
    CloseableUI::OnDisable();
}

void LocalNotificationsPopup::Open() {
    // The template builds the popup inactive, so it is activated before the animation starts.
    // Without an animator it still opens, just without the animation.
    GetGameObject()->SetActive(true);
    if (Engine::Animator* enter = animator.Get())
        StartCoroutine(AnimatorExtensions::PlayAndDisable(enter, "Enter"));
}
