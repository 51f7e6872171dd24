#pragma once

#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/shell/BaseTaggedUI.h"

/// The settings button of the top bar: a cog on the saga map, a pause sign during a stage. Raises OnClick
/// on each click of its interact button.
class SettingsButtonUIView final : public BaseTaggedUI {
public:
    /// The tags that hide the button with the top bar and during essential tutorial steps.
    const std::set<std::string>* UITags() const override { return &uiTags; }

    Engine::Event<>& OnClick() { return onClick; }

    /// Shows the cog icon and hides the pause icon.
    void EnableCogIcon();
    /// Shows the pause icon and hides the cog icon.
    void EnablePauseIcon();
    /// Activates or deactivates the interact button's object (the post-stage animations hide it while a
    /// restaurant plays its scene).
    void SetButtonActive(bool active);
    /// Sets the interact button's interactable flag.
    void EnableInteractButton(bool interactable);

    bool CogIconShown() const;
    bool PauseIconShown() const;
    Engine::Button* InteractButton() const { return button.Get(); }

    /// Template data: the interact button and the two icons.
    void SetParts(Engine::Button* interactButton, Engine::GameObject* cog, Engine::GameObject* pause);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleButtonClick() { onClick.Invoke(); }
    void Listen(bool listen);

    inline static const std::set<std::string> uiTags = {"EssentialTutorialDisabled", "TopBar"};
    Engine::Event<> onClick;
    Engine::Weak<Engine::Button> button;
    Engine::Weak<Engine::GameObject> cogIcon;
    Engine::Weak<Engine::GameObject> pauseIcon;
    bool listening = false;
    bool awake = false;
};
