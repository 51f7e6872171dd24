/*
 * Relays the delayed click of a weakly held button part to this object's own click event, and
 * forwards interactable and badge calls to the parts while they exist.
 */
#include "ui/bottom_bar/BaseBottomBarButton.h"

#include "engine/scene/GameObject.h"

// The button part can outlive this object, so the handler bound in Awake is taken off here.
BaseBottomBarButton::~BaseBottomBarButton() {
    if (ButtonBehaviourUI* b = button.Get())
        b->OnDelayedClick().Remove(this, &BaseBottomBarButton::HandleClick);
}

void BaseBottomBarButton::SetParts(ButtonBehaviourUI* buttonPart, Engine::Image* notificationPart) {
    button = buttonPart;
    notification = notificationPart;
}

void BaseBottomBarButton::Awake() {
    BaseTaggedUI::Awake();
    if (ButtonBehaviourUI* b = button.Get())
        b->OnDelayedClick().Add(this, &BaseBottomBarButton::HandleClick);
}

bool BaseBottomBarButton::Interactable() const {
    const ButtonBehaviourUI* b = button.Get();
    // Without a button part the answer is false.
    return b != nullptr && b->Interactable();
}

void BaseBottomBarButton::SetInteractable(bool value) {
    if (ButtonBehaviourUI* b = button.Get())
        b->SetInteractable(value);
}

void BaseBottomBarButton::SetNotificationActive(bool active) {
    if (Engine::Image* badge = notification.Get())
        badge->GetGameObject()->SetActive(active);
}
