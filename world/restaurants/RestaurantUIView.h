#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

class ButtonBehaviourUI;
class TextAlpha;
class TextLocalizer;
namespace Engine {
class Animator;
class Camera;
class Canvas;
class GameObject;
}  // namespace Engine

/// A restaurant's world-space upgrade button on the saga map, with its locked layer and its badge for a
/// fully upgraded restaurant.
class RestaurantUIView : public Engine::Behaviour {
public:
    static constexpr float BUTTON_ALPHA = 0.5f;
    static constexpr const char* NORMAL_INDEX = "NormalIndex";
    static constexpr const char* UPGRADE_TERM = "Main/button_upgrade";
    static constexpr const char* UPGRADE_LOCKED_TERM = "Main/button_upgrade_locked";

    /// The parts the scene wires up.
    struct References {
        Engine::Canvas* canvas = nullptr;
        ButtonBehaviourUI* upgradeButton = nullptr;
        Engine::GameObject* maxUpgradesButton = nullptr;
        TextAlpha* upgradeButtonText = nullptr;
        Engine::GameObject* lockedLayer = nullptr;
        Engine::Animator* upgradeButtonAnimator = nullptr;
        TextLocalizer* localization = nullptr;
    };
    /// Scene data, set before the view wakes.
    void SetReferences(References value) { refs = value; }

    /// Raised by a tap on the button while it is not locked.
    Engine::Event<>& OnUpgradeClicked() { return upgradeClicked; }
    /// Raised by a tap on the button while it is locked.
    Engine::Event<>& OnLockedUpgradeClicked() { return lockedUpgradeClicked; }
    /// Whether the upgrade-available pulse is on.
    bool IsUpgradable() const { return upgradable; }
    /// The button's world position.
    Engine::Vector3 UpgradeButtonPosition() const;
    /// The locked layer is shown.
    bool IsLocked() const;
    /// Shows or hides the locked layer, dims the label and sets its term; a locked button loses its pulse.
    void SetIsLocked(bool value);
    bool Interactable() const;
    void SetInteractable(bool value);
    /// Switches the pulse on unless the button is locked.
    void ShowUpgradableButtonAnimation(bool show);
    /// Replaces the button by the badge of a fully upgraded restaurant.
    void SetMaxUpgradesState();
    /// Shows or hides the button.
    void EnableUpgradeButton(bool enabled);
    void SetCamera(Engine::Camera* camera);
    ButtonBehaviourUI* UpgradeButton() const { return refs.upgradeButton; }
    Engine::GameObject* MaxUpgradesButton() const { return refs.maxUpgradesButton; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClick();

    Engine::Event<> upgradeClicked;
    Engine::Event<> lockedUpgradeClicked;
    References refs;
    bool upgradable = false;
};
