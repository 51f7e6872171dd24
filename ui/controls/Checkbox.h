#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/controls/IInteractable.h"
#include "ui/controls/ToggleableAsset.h"

/// An on/off control. A click only raises OnClick; the owner decides and writes Selected back.
class Checkbox : public Engine::Behaviour, public IInteractable {
public:
    /// Raised on every click of the button.
    Engine::Event<>& OnClick() { return click; }

    bool Selected() const { return selected; }
    /// Stores the state and switches every target's look.
    void SetSelected(bool value);
    /// The button's flag.
    bool Interactable() const override;
    /// Sets the button's flag and colours every collected graphic white, or dimmed to 0.66 alpha.
    void SetInteractable(bool value) override;

    /// Template data: the looks switched by Selected.
    void SetTargets(std::vector<ToggleableAsset> value) { targets = std::move(value); }

protected:
    /// Finds the button, listens to its clicks and collects the active graphics on it and below.
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleClick() { click.Invoke(); }

    Engine::Event<> click;
    std::vector<ToggleableAsset> targets;
    Engine::Weak<Engine::Button> button;
    std::vector<Engine::Weak<Engine::Graphic>> graphics;
    bool selected = false;
};
