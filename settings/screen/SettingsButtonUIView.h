#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

/// The settings button of the top bar: raises OnClick on each click of the button on its object.
class SettingsButtonUIView final : public Engine::Behaviour {
public:
    Engine::Event<>& OnClick() { return onClick; }
    /// Shows or hides the button (the post-stage animations hide it while a restaurant plays its scene).
    void SetButtonActive(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleButtonClick() { onClick.Invoke(); }

    Engine::Event<> onClick;
    Engine::Weak<Engine::Button> button;
};
