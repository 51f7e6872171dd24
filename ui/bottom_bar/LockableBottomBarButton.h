#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/bottom_bar/BaseBottomBarButton.h"
#include "ui/controls/ButtonBehaviourUI.h"

/// A bottom-bar button that can be locked: a clickable padlock, a tinted icon, a glow that stands in
/// for the animated icon, and an icon that trembles while a notification is up.
class LockableBottomBarButton final : public BaseBottomBarButton {
public:
    static constexpr const char* TREMBLE_TRIGGER = "tremble";
    static constexpr const char* IDLE_TRIGGER = "idle";

    ~LockableBottomBarButton() override;

    /// Raised when the padlock is clicked.
    Engine::Event<>& OnPadlockClick() { return padlockClick; }

    /// Shows the padlock and tints the icon with the locked colour.
    void SetLockedState();
    /// Hides the padlock and tints the icon white.
    void SetUnlockedState();
    /// Whether the glow is shown.
    bool GlowEnabled() const;
    /// Shows the glow and hides the animated icon, or the reverse.
    void SetGlowEnabled(bool value);
    /// Shows or hides the badge, then sets the icon animator's trigger "tremble" or "idle".
    void SetNotificationActive(bool active) override;

    /// Template data, set before the object wakes.
    void SetLockableParts(ButtonBehaviourUI* padlock, Engine::GameObject* glow, Engine::Image* icon,
                          Engine::Animator* iconAnimator, const Engine::Color& lockedColor);

protected:
    /// The base's creation, then binds the padlock's click to OnPadlockClick.
    void Awake() override;

private:
    void HandlePadlockClick() { padlockClick.Invoke(); }

    Engine::Event<> padlockClick;
    Engine::Weak<ButtonBehaviourUI> padlock;
    Engine::Weak<Engine::GameObject> glow;
    Engine::Weak<Engine::Image> icon;
    Engine::Weak<Engine::Animator> iconAnimator;
    Engine::Color lockedColor = Engine::Color::White();
};
