/*
 * Adds a padlock, an icon tint and a glow to the base button. Awake subscribes to the padlock's
 * delayed click and the destructor unsubscribes, so SetLockableParts must run before Awake. Parts
 * are looked up at each use and skipped when absent.
 */
#include "ui/bottom_bar/LockableBottomBarButton.h"

LockableBottomBarButton::~LockableBottomBarButton() {
    // The padlock can be gone before this button is; then there is nothing left to unsubscribe
    // from.
    if (ButtonBehaviourUI* p = padlock.Get())
        p->OnDelayedClick().Remove(this, &LockableBottomBarButton::HandlePadlockClick);
}

void LockableBottomBarButton::SetLockableParts(ButtonBehaviourUI* padlockPart, Engine::GameObject* glowPart,
                                               Engine::Image* iconPart, Engine::Animator* iconAnimatorPart,
                                               const Engine::Color& lockedColorValue) {
    padlock = padlockPart;
    glow = glowPart;
    icon = iconPart;
    iconAnimator = iconAnimatorPart;
    lockedColor = lockedColorValue;
}

void LockableBottomBarButton::Awake() {
    BaseBottomBarButton::Awake();
    if (ButtonBehaviourUI* p = padlock.Get())
        p->OnDelayedClick().Add(this, &LockableBottomBarButton::HandlePadlockClick);
}

void LockableBottomBarButton::SetLockedState() {
    if (ButtonBehaviourUI* p = padlock.Get())
        p->GetGameObject()->SetActive(true);
    if (Engine::Image* i = icon.Get())
        i->SetColor(lockedColor);
}

void LockableBottomBarButton::SetUnlockedState() {
    if (ButtonBehaviourUI* p = padlock.Get())
        p->GetGameObject()->SetActive(false);
    // White is the neutral tint, so the sprite shows in its own colours.
    if (Engine::Image* i = icon.Get())
        i->SetColor(Engine::Color::White());
}

bool LockableBottomBarButton::GlowEnabled() const {
    const Engine::GameObject* g = glow.Get();
    // A missing glow reads as off.
    return g != nullptr && g->ActiveSelf();
}

void LockableBottomBarButton::SetGlowEnabled(bool value) {
    if (Engine::GameObject* g = glow.Get())
        g->SetActive(value);
    // Glow and animated icon take turns: true shows the glow and switches the animator's object
    // off, false does the reverse.
    if (Engine::Animator* animator = iconAnimator.Get())
        animator->GetGameObject()->SetActive(!value);
}

void LockableBottomBarButton::SetNotificationActive(bool active) {
    BaseBottomBarButton::SetNotificationActive(active);
    if (Engine::Animator* animator = iconAnimator.Get())
        animator->SetTrigger(active ? TREMBLE_TRIGGER : IDLE_TRIGGER);
}
